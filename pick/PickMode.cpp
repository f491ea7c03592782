#include "PickMode.h"

#include "PickSession.h"

#include "platform/screen/ScreenCapture.h"
#include "platform/screen/ScreenReader.h"

#include <QScopedValueRollback>

namespace pick {
namespace {
bool g_picking = false;
} // namespace

std::optional<colour::ColourRef> pickFromScreen(const std::vector<platform::Form*>& away)
{
    // The pick runs its own event loop; a second start from within it (a
    // key bound to the pick, pressed again) is ignored.
    if (g_picking)
        return std::nullopt;
    const QScopedValueRollback running(g_picking, true);
    std::optional<colour::ColourRef> picked;
    platform::screenCapture().captureDesktop(away, [&picked](platform::DesktopPicture& desktop) {
        PickSession session(desktop);
        picked = session.run();
    });
    return picked;
}

bool picking()
{
    return g_picking;
}

} // namespace pick
