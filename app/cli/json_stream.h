#pragma once
// Writes a JSON object exactly as nlohmann's dump(2) writes it, one member or array element
// at a time, so that a document of any length is never held whole: a layout of a million
// objects or a database of a million records costs the memory of one of them.
#include <cerrno>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace tabulon::cli {

class JsonStream {
public:
    using Json = nlohmann::ordered_json;

    explicit JsonStream(std::FILE* out, Json::error_handler_t errors = Json::error_handler_t::strict)
        : out_(out), errors_(errors)
    {
        Put("{");
    }

    // A member of the object with its whole value.
    void Member(const std::string& key, const Json& value)
    {
        StartMember(key);
        Put(Indented(value, "  "));
    }

    // A member whose array is given element by element, up to EndArray.
    void BeginArray(const std::string& key)
    {
        StartMember(key);
        Put("[");
        firstElement_ = true;
    }
    void Element(const Json& value)
    {
        Put(firstElement_ ? "\n    " : ",\n    ");
        firstElement_ = false;
        Put(Indented(value, "    "));
    }
    void EndArray() { Put(firstElement_ ? "]" : "\n  ]"); }

    // Closes the object and its line; false when anything did not reach the output.
    bool End()
    {
        Put(firstMember_ ? "}\n" : "\n}\n");
        errno = 0;
        const bool flushed = std::fflush(out_) == 0;
        if (!flushed && error_ == 0) error_ = errno;
        return flushed && !std::ferror(out_);
    }
    // The errno of the first write that failed, 0 when none did or it is not known.
    int Error() const { return error_; }

private:
    void StartMember(const std::string& key)
    {
        Put(firstMember_ ? "\n  " : ",\n  ");
        firstMember_ = false;
        Put(Json(key).dump() + ": ");
    }
    // The value's own lines moved in by indent; a newline inside a JSON text is escaped,
    // so every raw one is a line break of the layout.
    std::string Indented(const Json& value, const std::string& indent) const
    {
        const std::string text = value.dump(2, ' ', false, errors_);
        std::string shifted;
        shifted.reserve(text.size());
        for (char c : text) {
            shifted += c;
            if (c == '\n') shifted += indent;
        }
        return shifted;
    }
    void Put(const std::string& text)
    {
        errno = 0;
        if (std::fwrite(text.data(), 1, text.size(), out_) != text.size() && error_ == 0) error_ = errno;
    }

    std::FILE* out_;
    Json::error_handler_t errors_;
    bool firstMember_ = true;
    bool firstElement_ = true;
    int error_ = 0;
};

} // namespace tabulon::cli
