/*
 * Checks that an encoded request decodes to the same content, and that the decoder throws on bytes
 * that are cut short, malformed or too large. The malformed cases share the head of an encoded log
 * event and differ in the bytes put where its parameters belong. The remaining tests cover the
 * data nodes that requests carry, and the parsing of a host with its port.
 */
#include "wire/codec.h"

#include <gmock/gmock.h>

#include "support/stage.h"
#include "wire/address.h"
#include "wire/data_json.h"

namespace {

using namespace std::string_literals;
using testing::HasSubstr;

std::string EventOf(const DataNode& parameters) {
    wire::Request request;
    request.ask.emplace<wire::LogEvent>().parameters = parameters;
    return wire::Encode(request);
}

TEST(Codec, ARequestSurvivesWholeAndNoPartOfItDecodes) {
    DataNode value = ParseJson(R"({"a": {"b": -7, "c": 1.5}, "é/숲": "text", "on": true})");
    value.Set(DataPath{"at"}, DataNode(DataNode::ServerTime()));
    const std::string bytes = wire::Encode(wire::Request{9, wire::Commit{"user", "run", 3, {{{"x", "y"}, value}}}});
    const auto commit = std::get<wire::Commit>(wire::Decode<wire::Request>(bytes).ask);
    EXPECT_THAT(commit, testing::FieldsAre("user", "run", 3, testing::SizeIs(1)));
    EXPECT_THAT(commit.writes[0], testing::FieldsAre(DataPath{"x", "y"}, value));
    // Runs from no bytes at all to one byte short of the whole.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(wire::Decode<wire::Request>(bytes.substr(0, size)), wire::Malformed) << size;
    }
}

TEST(Codec, RefusesMalformedValues) {
    std::string head = EventOf({}), deep;
    // Empty parameters are encoded as one last zero byte; without it, each case's bytes stand in
    // as the parameters.
    head.pop_back();
    // Each round opens a map of one entry with the one-letter key `k`, whose value is the next
    // map. The innermost value never comes, so the depth must be refused before the end is
    // reached.
    for (int level = 0; level < 5000; ++level) deep += "\6\0\0\0\1\0\0\0\1k"s;
    // Lengths and counts take four bytes, highest first. The number is infinity; the texts are an
    // overlong NUL, the surrogate U+D800 and a plain NUL. The `s` suffix keeps the zero bytes, at
    // which a plain literal would end.
    const std::pair<std::string, const char*> cases[] = {
        {"\7", "unknown kind"},
        {"\1\2", "unknown kind"},
        {"\0\0"s, "bytes follow"},
        {"\3\x7f\xf0\0\0\0\0\0\0"s, "not finite"},
        {"\4\0\0\0\2\xc0\x80"s, "UTF-8"},
        {"\4\0\0\0\3\xed\xa0\x80"s, "UTF-8"},
        {"\4\0\0\0\1\0"s, "UTF-8"},
        {"\6\xff\xff\xff\xff", "cut short"},
        {"\6\0\0\0\1\0\0\0\0\1\1"s, "key is empty"},
        {deep, "too deeply"},
        {std::string(wire::kLargestRequest, '\0'), "too large"},
    };
    for (const auto& [value, error] : cases) {
        EXPECT_THAT(ErrorOf([&] { wire::Decode<wire::Request>(head + value); }), HasSubstr(error));
    }
}

TEST(Codec, ANodeArrivesSortedAndWithoutEmptyChildren) {
    const DataNode one(std::int64_t{1});
    const auto request = wire::Decode<wire::Request>(EventOf({DataNode::Entries{{"b", one}, {"c", {}}, {"a", one}}}));
    EXPECT_EQ(std::get<wire::LogEvent>(request.ask).parameters, ParseJson(R"({"a": 1, "b": 1})"));
}

TEST(DataNode, NumbersAreReadFromTheirText) {
    const DataNode node = ParseJson(R"({"text": "7", "half": 7.5, "round": 1e6, "big": 3000000000, "on": true})");
    EXPECT_EQ(node["text"].AsInt(), 7);
    EXPECT_EQ(node["round"].AsInt(), 1'000'000);
    EXPECT_EQ(node["half"].AsFloat(), 7.5f);
    EXPECT_EQ(node["big"].AsLong(), 3'000'000'000);
    // 7.5 is not rounded, and 3000000000 does not wrap, though it is above 2147483647, the largest
    // 32-bit int.
    for (const auto* key : {"half", "big", "on", "absent"}) EXPECT_FALSE(node[key].AsInt()) << key;
}

TEST(DataNode, DeletingPrunesEmptyParentsAndSparesALeafAbove) {
    DataNode node = ParseJson(R"({"a": {"b": {"c": 1}}, "leaf": 2})");
    // Without `c`, `b` is empty and goes, and then so does `a`.
    node.Set(DataPath{"a", "b", "c"}, {});
    node.Set(DataPath{"leaf", "below"}, {});
    EXPECT_EQ(ToJson(node), R"({"leaf":2})");
}

TEST(Address, TakesAHostAndAPortAndNothingElse) {
    EXPECT_EQ(wire::Address::Parse("Play.Example:7457").ToText(), "play.example:7457");
    EXPECT_EQ(wire::Address::Parse("[::1]:0").host, "::1");
    // 65536 is one above the largest port, and an IPv6 host needs its brackets to be told from the
    // port.
    for (const auto* bad : {"", "host", "host:", ":1", "host:65536", "host:1x", "../up:1", "::1:1"}) {
        EXPECT_THROW(wire::Address::Parse(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
