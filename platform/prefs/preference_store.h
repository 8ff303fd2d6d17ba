#pragma once

#include <string_view>

namespace brawn {

// The persistent key-value store of progress: 32-bit integers and floats under string keys,
// read with a default. A key holds one type; reading it as the other type gives the default.
// Every set is reported to the trace.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    int getInt(std::string_view key, int defaultValue) const { return readInt(key, defaultValue); }
    float getFloat(std::string_view key, float defaultValue) const {
        return readFloat(key, defaultValue);
    }
    bool hasKey(std::string_view key) const { return contains(key); }
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);

protected:
    virtual int readInt(std::string_view key, int defaultValue) const = 0;
    virtual float readFloat(std::string_view key, float defaultValue) const = 0;
    virtual bool contains(std::string_view key) const = 0;
    virtual void writeInt(std::string_view key, int value) = 0;
    virtual void writeFloat(std::string_view key, float value) = 0;
};

} // namespace brawn
