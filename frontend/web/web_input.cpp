/*
 * Translates the browser's touch, mouse, key and visibility events into entries of the input queue
 * and a hidden flag. The callbacks receive the WebInput as their user pointer, convert positions
 * with toGame and pass them on. Touches go through a filter that follows one finger at a time,
 * while mouse and key events enter the queue directly. The queue is emptied into the engine
 * elsewhere, once per frame.
 */
#include "frontend/web/web_input.h"

#include <cctype>
#include <emscripten/html5.h>

#include "frontend/web/web_canvas.h"

namespace brawn::frontend {

namespace {

constexpr const char* canvasTarget = "#canvas";

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* user) {
    auto& input = *static_cast<WebInput*>(user);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        // The list also holds fingers that merely rest on the screen; handling them would repeat
        // their last event.
        if (!t.isChanged) {
            continue;
        }
        const Vec2 at = input.toGame(t.targetX, t.targetY);
        switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            input.touchStarted(t.identifier, at);
            break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            input.touchMoved(t.identifier, at);
            break;
        default:
            // End and cancel both come here, so a touch the browser takes away cannot leave a
            // finger held down.
            input.touchEnded(t.identifier, at);
            break;
        }
    }
    // Handled: the page neither scrolls, zooms nor makes mouse events of the touch.
    return EM_TRUE;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* user) {
    auto& input = *static_cast<WebInput*>(user);
    const Vec2 at = input.toGame(event->targetX, event->targetY);
    // The page's buttons are 0 left, 1 middle, 2 right; the engine's 0 left, 1 right, 2 middle.
    const int button = event->button == 1 ? 2 : event->button == 2 ? 1 : event->button;
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        input.queue().mouseButton(button, true, at);
        break;
    case EMSCRIPTEN_EVENT_MOUSEUP:
        input.queue().mouseButton(button, false, at);
        break;
    default:
        input.queue().mouseMoved(at);
        break;
    }
    return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* user) {
    // A held key sends repeated keydown events, and just the first is a press.
    if (event->repeat) {
        return EM_FALSE;
    }
    auto& input = *static_cast<WebInput*>(user);
    input.queue().key(webKeyName(event->key, event->location), type == EMSCRIPTEN_EVENT_KEYDOWN);
    // The browser keeps its own keys (reload, developer tools).
    return EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
    static_cast<WebInput*>(user)->setHidden(event->hidden);
    return EM_FALSE;
}

} // namespace

// The browser now holds this object's address, so it must stay where it is until the destructor
// removes the listeners.
WebInput::WebInput(const WebCanvas& canvas) : canvas_(canvas) {
    emscripten_set_touchstart_callback(canvasTarget, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(canvasTarget, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(canvasTarget, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(canvasTarget, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(canvasTarget, this, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(canvasTarget, this, EM_TRUE, onMouse);
    // A button let go outside the canvas still ends the press.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
    EmscriptenVisibilityChangeEvent visibility;
    // The callback reports changes only, so a page opened in a background tab has to be asked for
    // its state once.
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) {
        hidden_ = visibility.hidden;
    }
}

WebInput::~WebInput() {
    // This clears every listener registered through Emscripten's HTML5 API on the page, not just
    // the ones set above.
    emscripten_html5_remove_all_event_listeners();
}

// Event positions are in CSS pixels, the area in drawing-buffer pixels: at scale 2, (100, 40)
// becomes (200, 80) before the area maps it into the game.
Vec2 WebInput::toGame(long x, long y) const {
    const auto scale = static_cast<float>(canvas_.scale());
    return area_.toGame({static_cast<float>(x) * scale, static_cast<float>(y) * scale});
}

void WebInput::touchStarted(long id, Vec2 at) {
    // Further fingers are ignored while one is down. If finger 7 lifts while 8 still rests, 8
    // stays ignored and the next new touch takes over.
    if (finger_) {
        return;
    }
    finger_ = id;
    queue_.fingerDown(id, at);
}

void WebInput::touchMoved(long id, Vec2 at) {
    if (finger_ == id) {
        queue_.fingerMoved(id, at);
    }
}

void WebInput::touchEnded(long id, Vec2 at) {
    if (finger_ == id) {
        queue_.fingerUp(id, at);
        // Cleared after the tracked finger lifts, so that touchStarted accepts a new one; an empty
        // finger_ equals no id.
        finger_.reset();
    }
}

// Maps the browser's key value to the lower-case name the queue is given: "ArrowLeft" becomes
// "left" and "Control" on the right side "right ctrl".
std::string webKeyName(const std::string& key, unsigned long location) {
    if (key == " ") {
        return "space";
    }
    if (key == "Enter") {
        return "return";
    }
    std::string name = key.rfind("Arrow", 0) == 0 ? key.substr(5) : key;
    if (name == "Shift" || name == "Control" || name == "Alt" || name == "Meta") {
        const std::string base = name == "Control" ? "ctrl" : name == "Meta" ? "gui" : name;
        // Any location other than the right one counts as left, including keyboards that report no
        // side.
        name = (location == DOM_KEY_LOCATION_RIGHT ? "right " : "left ") + base;
    }
    // Lower case gives a letter one name whether or not Shift is down, so a press seen as "a" and
    // a release seen as "A" still match.
    for (char& c : name) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which bytes of non-ASCII keys can be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

} // namespace brawn::frontend
