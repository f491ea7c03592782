#pragma once

#include "platform/wayland/OutputLayout.h"

#include <QRect>
#include <QString>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform::wayland {

// The screen-copy protocols a compositor may offer, the newer first.
enum class Protocol {
    // ext-image-copy-capture-v1 with output sources: whole outputs.
    ImageCopyCapture,
    // zwlr_screencopy_manager_v1 (wlroots): whole outputs or rectangles.
    WlrScreencopy,
};

// The protocol's own name, as the compositor announces it.
const char* protocolName(Protocol protocol);

// Why a screen copy did not give pixels. The reader that uses the client
// turns these into what the user is told.
class ScreenCopyError : public std::runtime_error {
public:
    enum class Cause {
        NoCompositor,   // WAYLAND_DISPLAY names no compositor that answers
        NoProtocol,     // the compositor offers neither protocol
        NoAnswer,       // the compositor did not answer in time
        Refused,        // the compositor refused or failed the copy
        Unreadable,     // pixels in a form this client cannot read
        NoMemory,       // no memory for the pixels
    };
    ScreenCopyError(Cause cause, const std::string& detail)
        : std::runtime_error(detail)
        , m_cause(cause)
    {
    }
    Cause cause() const { return m_cause; }

private:
    Cause m_cause;
};

// A client of the compositor that WAYLAND_DISPLAY names, on a connection of
// its own (the program's windows talk to XWayland instead). It learns the
// compositor's outputs and where they lie, and copies what they show
// through the compositor's screen-copy protocol. Every wait for the
// compositor is bounded; a compositor that does not answer in time gives
// ScreenCopyError.
class ScreenCopyClient {
public:
    // Connects and learns the globals and outputs; throws ScreenCopyError
    // (NoCompositor, NoAnswer) when it cannot.
    explicit ScreenCopyClient(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
    ~ScreenCopyClient();
    ScreenCopyClient(const ScreenCopyClient&) = delete;
    ScreenCopyClient& operator=(const ScreenCopyClient&) = delete;

    bool offers(Protocol protocol) const;
    // The protocol reads use: the one chosen with use(), or else the newer
    // one offered. Throws NoProtocol when neither is.
    Protocol protocol() const;
    void use(Protocol protocol);

    // The outputs as the compositor lays them out now.
    std::vector<Output> outputs();

    // What the outputs show of `rect` (layout coordinates): one piece for
    // each output `rect` meets, for compose(). Throws ScreenCopyError.
    std::vector<OutputPicture> read(const QRect& rect);

    // True once the connection has failed for good; a new client is then
    // needed.
    bool broken() const;

    struct State;

private:
    std::unique_ptr<State> m_state;
};

} // namespace platform::wayland
