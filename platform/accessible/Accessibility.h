#pragma once

namespace platform {

// Makes our own widgets known to assistive tools (screen readers, test
// drivers reading the accessibility bus) with the role, name, state, value
// and actions of the kind of control each one is: glyph buttons as push
// buttons, flat radio buttons, sliders with their value, pictures as
// images, link labels as links, forms as frames and dialogs. Names and
// descriptions are the widgets' accessible name and description, which the
// windows set where they build their controls.
//
// Installs one interface factory; calling it again does nothing.
void installAccessibility();

} // namespace platform
