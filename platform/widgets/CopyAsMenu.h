#pragma once

#include "colour/ColourRef.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QMenu;

namespace platform {

// One format a copy menu offers: its name (remembered as the last one
// chosen), what the menu calls it, and its text of a colour.
struct CopyMenuFormat {
    QString name;
    QString label;
    std::function<std::string(colour::ColourRef)> print;
};

// What a readout's copy items need: the colour (read when an item is
// chosen, not from the readout's text, which the user may have typed
// over), the formats on offer when the menu opens, and what to do once a
// format was copied.
struct CopyAsItems {
    std::function<colour::ColourRef()> colour;
    std::function<std::vector<CopyMenuFormat>()> formats;
    std::function<void(const QString& name)> copied;
    // Items of the caller's own, put first after the box's own ones.
    std::function<void(QMenu* menu)> addItems;
};

// Gives a readout's context menu more items after the box's own ones: the
// caller's own, a "Copy as" submenu with every format, each item showing
// the colour's text in it, and last "Copy as #RRGGBB" and "Copy as rgb(r,
// g, b)", which put the colour on the clipboard in the forms style sheets
// and web pages take. Everything else about the box, Ctrl+C copying its own
// text included, stays as it was.
void addCopyAsItems(QLineEdit* readout, CopyAsItems items);

// Fills `menu` with one item per format, "label<Tab>text": the form on the
// left and what it copies on the right; choosing one copies that text.
void addFormatItems(QMenu* menu, colour::ColourRef colour, const std::vector<CopyMenuFormat>& formats,
                    const std::function<void(const QString& name)>& copied);

// Puts text on the clipboard.
void copyText(const QString& text);

} // namespace platform
