#pragma once

#include <QString>

class QFontMetrics;
class QLabel;

namespace platform {

// The windows keep their layout in every language, so a control keeps its
// size whatever its text. A text too long for its control is shortened,
// each line on its own, with an ellipsis at the end; the translations are
// chosen to fit, and this is what keeps a window whole when one does not.

// `text` as it fits into `width` pixels of `metrics`' font.
QString fittedText(const QFontMetrics& metrics, const QString& text, int width);

// Sets `text` on a label whose font and size are already set. When the
// text has to be shortened, the whole text is the label's tooltip and what
// assistive tools say for it.
void setFittedText(QLabel* label, const QString& text);

} // namespace platform
