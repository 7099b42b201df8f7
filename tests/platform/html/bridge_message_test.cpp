#include "platform/html/bridge_message.h"

#include <jsc/jsc.h>

#include <gtest/gtest.h>

#include <chrono>

namespace {

const std::vector<ExchangeItem> kItems
    = { { ExchangeKind::Text, "name" }, { ExchangeKind::CheckBox, "box" }, { ExchangeKind::Radio, "group" } };

// Reads the message a script builds, as the bridge posts it; took, when given, receives how long the
// reading took (the script's own work aside).
std::optional<BridgeMessage> Read(const char* script, std::chrono::nanoseconds* took = nullptr)
{
    // One context for the process: the engine's teardown is not ours to test (and trips the sanitizer's
    // type checks on the engine's own objects).
    static JSCContext* context = jsc_context_new();
    JSCValue* message = jsc_context_evaluate(context, script, -1);
    auto start = std::chrono::steady_clock::now();
    std::optional<BridgeMessage> read = ReadBridgeMessage(message, kItems);
    if (took)
        *took = std::chrono::steady_clock::now() - start;
    g_object_unref(message);
    return read;
}

} // namespace

TEST(BridgeMessage, MessagesOfTheBridgeAreReadWithTheExchangedValuesOnly)
{
    std::optional<BridgeMessage> click = Read("({kind: 'click', id: 'go', cls: 'a b', tag: 'div', values: "
                                              "{t: {name: '张三', other: 'x'}, c: {box: 1}, r: {group: 2, more: 1}}})");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->kind, BridgeMessage::Kind::Click);
    EXPECT_EQ(click->element.id, "go");
    EXPECT_EQ(click->element.className, "a b");
    EXPECT_EQ(click->element.tagName, "div");
    EXPECT_EQ(click->values.texts, (std::map<std::string, CString> { { "name", "张三" } }));
    EXPECT_EQ(click->values.checks, (std::map<std::string, int> { { "box", 1 } }));
    EXPECT_EQ(click->values.radios, (std::map<std::string, int> { { "group", 2 } }));

    std::optional<BridgeMessage> call = Read("({kind: 'external', method: 'Open', args: ['1', 2, true]})");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->kind, BridgeMessage::Kind::External);
    EXPECT_EQ(call->method, "Open");
    EXPECT_EQ(call->args, (std::vector<CString> { "1", "2", "true" }));

    EXPECT_FALSE(Read("({kind: 'other', values: {}})"));
    EXPECT_FALSE(Read("42"));
}

// A page's own script can post anything on the bridge's channel: a message past the limits is dropped at
// once, whatever it holds. A click or a call so dropped is kept as an action that came to nothing, so that
// the learner is told; a message of values alone is dropped without a word.
TEST(BridgeMessage, OversizedMessagesAreDroppedAtOnceAndAnActionAmongThemIsKeptAsTooLarge)
{
    enum Outcome { kDropped, kTooLarge, kRead };
    const struct {
        const char* script;
        Outcome outcome;
    } cases[] = {
        { "({kind: 'external', method: 'm', args: new Array(20000000)})", kTooLarge },
        { "({kind: 'external', method: 'm', args: {length: 20000000}})", kRead }, // no list: no arguments
        { "({kind: 'values', values: {t: {name: 'x'.repeat(100000)}}})", kDropped },
        { "({kind: 'external', method: 'm', args: Array.from({length: 20}, () => 'x'.repeat(60000))})", kTooLarge },
        { "({kind: 'click', id: 'x'.repeat(70000)})", kTooLarge },
        { "({kind: 'click', id: 'go', values: {t: {name: 'x'.repeat(65537)}}})", kTooLarge },
        { "({kind: 'click', id: 'go', values: {t: {name: 'x'.repeat(65536)}}})", kRead },
        { "({kind: 'x'.repeat(70000)})", kDropped },
    };
    for (const auto& c : cases) {
        std::chrono::nanoseconds took {};
        std::optional<BridgeMessage> read = Read(c.script, &took);
        Outcome outcome = !read ? kDropped : read->kind == BridgeMessage::Kind::TooLarge ? kTooLarge : kRead;
        EXPECT_EQ(outcome, c.outcome) << c.script;
        if (read) {
            EXPECT_TRUE(read->args.empty()) << c.script;
        }
        EXPECT_LT(took, std::chrono::seconds(1)) << c.script;
    }
}

// The bridge says where the keyboard went: to a text field of the page, or elsewhere. Anything but true is
// elsewhere.
TEST(BridgeMessage, AFocusMessageSaysWhetherATextFieldHasTheKeyboard)
{
    const struct {
        const char* script;
        bool textField;
    } cases[] = {
        { "({kind: 'focus', field: true})", true },
        { "({kind: 'focus', field: false})", false },
        { "({kind: 'focus', field: 'yes'})", false },
        { "({kind: 'focus'})", false },
    };
    for (const auto& c : cases) {
        std::optional<BridgeMessage> read = Read(c.script);
        ASSERT_TRUE(read) << c.script;
        EXPECT_EQ(read->kind, BridgeMessage::Kind::Focus) << c.script;
        EXPECT_EQ(read->textField, c.textField) << c.script;
    }
}

// Every message says how many key presses the page has seen; a count the page's own script garbles is none.
TEST(BridgeMessage, EveryMessageSaysTheKeyPressesThePageHasSeen)
{
    const struct {
        const char* script;
        unsigned keys;
    } cases[] = {
        { "({kind: 'values', values: {}, keys: 4})", 4 },
        { "({kind: 'click', id: 'go', values: {}, keys: 12})", 12 },
        { "({kind: 'focus', field: true, keys: 2})", 2 },
        { "({kind: 'values', values: {}})", 0 },
        { "({kind: 'values', values: {}, keys: -3})", 0 },
        { "({kind: 'values', values: {}, keys: '7'})", 0 },
        { "({kind: 'values', values: {}, keys: 1e300})", 0 },
    };
    for (const auto& c : cases) {
        std::optional<BridgeMessage> read = Read(c.script);
        ASSERT_TRUE(read) << c.script;
        EXPECT_EQ(read->keys, c.keys) << c.script;
    }
}

// A button release the page has dealt with and its document parsed are read as what they are, each with
// the button releases the page has dealt with so far; a garbled count is none.
TEST(BridgeMessage, ButtonAndReadyMessagesSayTheButtonReleasesThePageHasDealtWith)
{
    const struct {
        const char* script;
        BridgeMessage::Kind kind;
        unsigned buttons;
        unsigned keys;
    } cases[] = {
        { "({kind: 'button', buttons: 3, keys: 5})", BridgeMessage::Kind::Button, 3, 5 },
        { "({kind: 'ready', buttons: 0, keys: 0})", BridgeMessage::Kind::Ready, 0, 0 },
        { "({kind: 'click', id: 'go', values: {}, buttons: 2})", BridgeMessage::Kind::Click, 2, 0 },
        { "({kind: 'button', buttons: '4'})", BridgeMessage::Kind::Button, 0, 0 },
        { "({kind: 'button', buttons: -1})", BridgeMessage::Kind::Button, 0, 0 },
    };
    for (const auto& c : cases) {
        std::optional<BridgeMessage> read = Read(c.script);
        ASSERT_TRUE(read) << c.script;
        EXPECT_EQ(read->kind, c.kind) << c.script;
        EXPECT_EQ(read->buttons, c.buttons) << c.script;
        EXPECT_EQ(read->keys, c.keys) << c.script;
    }
}
