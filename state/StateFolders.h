#pragma once

#include <QString>

namespace state {

// Where Tintlet keeps its files, after the XDG base directory rules: the
// history in $XDG_STATE_HOME/tintlet (~/.local/state/tintlet when the
// variable is unset, empty or not an absolute path), the settings in
// $XDG_CONFIG_HOME/tintlet (~/.config/tintlet likewise). Nothing is made
// here; the stores make their folder, readable by its owner alone, when
// they first write.
QString historyFolder();
QString settingsFolder();

} // namespace state
