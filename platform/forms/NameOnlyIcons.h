#pragma once

class QFileDialog;

namespace platform {

// Makes `dialog` tell the icons and types of the files it lists by their
// names alone. Left to itself, Qt's file dialog reads the start of a file
// whose name says nothing, to guess its type; a file that never answers a
// read (/proc/kmsg, a hung network or FUSE mount) would then freeze the
// program for good.
void useNameOnlyIcons(QFileDialog* dialog);

} // namespace platform
