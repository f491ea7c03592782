#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

// The program's art, rendered from its vector drawings when the program is
// built (tools/RenderSvg.cpp, tintlet_embed_art in tools/CMakeLists.txt) and
// embedded as raw pixels. Showing it takes no SVG renderer and no image
// decoder, which would cost the start-up more than the rest of the window.

// The picture stored in the resource `path`; a null image when there is none.
QImage artPicture(const QString& path);

// An icon drawn at `designSize` and rendered by the build at each pixel size
// the program asks of it: the pictures "<stem>-WxH.raw", and for the disabled
// look "<disabledStem>-WxH.raw" when given. It answers every request as an
// icon of the drawing would, sizes and disabled look included; a size the
// build did not render is scaled from the nearest one.
QIcon artIcon(const QString& stem, QSize designSize, const QString& disabledStem = {});

} // namespace platform
