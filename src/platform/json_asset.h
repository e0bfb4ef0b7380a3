#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A value in a JSON asset that knows where it stands. Asking it for what it is not throws an `AssetError` that names
// the file and the place.
class JsonAsset {
public:
    static JsonAsset Load(const std::string& file);

    [[noreturn]] void Fail(const std::string& problem) const;

    bool IsNull() const;
    bool IsList() const;
    bool IsObject() const;

    bool Flag() const;
    float Number() const;
    const std::string& String() const;
    std::vector<JsonAsset> Items() const;

    // In the order of the file.
    std::vector<std::pair<std::string, JsonAsset>> Members() const;
    std::optional<JsonAsset> Find(const std::string& name) const;
    JsonAsset At(const std::string& name) const;
    // Catches a misspelt member.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

private:
    JsonAsset Inner(const void* value, const std::string& step) const;
    void Expect(bool holds, const char* kind) const;

    std::shared_ptr<const void> value_;  // the JSON library's value, which shares in the whole document
    std::string file_;
    std::string place_;
};
