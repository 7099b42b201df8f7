#pragma once
// The messages the bridge script of a WebKit page posts to the program: a click ({kind: "click", id, cls,
// tag, values}), a window.external call ({kind: "external", method, args, values}), changed form values
// ({kind: "values", values}), where values is {t: {name: text}, c: {name: 0 or 1}, r: {name: index}}, or
// the keyboard focus coming to or leaving a text field ({kind: "focus", field: true or false}), a button
// release the page has dealt with ({kind: "button"}) or the page's document parsed ({kind: "ready"}).
// Every message also says how many key presses and button releases the page has dealt with so far (keys,
// buttons).
//
// A page's own script can post anything on the same channel, so a message is read as outside data: only
// the values of the exchanged elements are looked up (by name, never by walking what the page sent), and
// a message past the limits below is dropped whole, with a line on standard error. A click or a call so
// dropped is an action of the learner that came to nothing: it is read as TooLarge, so that the learner
// can be told.

#include "platform/html/html_view.h"

#include <optional>
#include <vector>

typedef struct _JSCValue JSCValue;

constexpr size_t kMaxBridgeArguments = 64;
constexpr size_t kMaxBridgeTextBytes = 64 * 1024; // one string of a message
constexpr size_t kMaxBridgeBytes = 1024 * 1024; // all strings of a message

struct BridgeMessage {
    enum class Kind { Click, External, Values, Focus, Button, Ready, TooLarge };
    Kind kind { Kind::Values };
    HtmlElement element;
    CString method;
    std::vector<CString> args;
    PageValues values;
    bool textField { false }; // Focus: a text field has the keyboard now
    unsigned keys { 0 }; // the key presses the page had seen when it posted the message
    unsigned buttons { 0 }; // the button releases it had dealt with
};

// What a posted message says; nullopt for a message of no known kind or one past the limits.
std::optional<BridgeMessage> ReadBridgeMessage(JSCValue* message, const std::vector<ExchangeItem>& items);
