#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace brawn {

// The persistent key-value store of progress: 32-bit integers and floats under string keys,
// read with a default. A key holds one type; reading it as the other type gives the default.
// Every value that becomes durable is reported to the trace as "store"; a write that cannot be
// saved is reported as "store-failed" and stays readable here.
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

    // False while what is set cannot reach the disk (full, read-only, locked by another
    // program): the values are kept and written as soon as it can.
    bool canSave() const { return saving(); }
    // Once a frame on the game's thread: reports what background writes finished since.
    void poll() { collect(); }
    // Before the game ends: writes everything held, waiting at most `timeout`. Returns the keys
    // whose last value could not be saved.
    std::vector<std::string> flush(std::chrono::milliseconds timeout) { return drain(timeout); }

protected:
    virtual int readInt(std::string_view key, int defaultValue) const = 0;
    virtual float readFloat(std::string_view key, float defaultValue) const = 0;
    virtual bool contains(std::string_view key) const = 0;
    virtual void writeInt(std::string_view key, int value) = 0;
    virtual void writeFloat(std::string_view key, float value) = 0;

    // A store whose writes become durable later reports them itself, through the two below;
    // for any other store a set is durable when it returns.
    virtual bool reportsDurability() const { return false; }
    virtual bool saving() const { return true; }
    virtual void collect() {}
    virtual std::vector<std::string> drain(std::chrono::milliseconds) { return {}; }

    static void traceSaved(std::string_view key, int value);
    static void traceSaved(std::string_view key, float value);
    static void traceFailed(std::string_view key, int value, std::string_view reason);
    static void traceFailed(std::string_view key, float value, std::string_view reason);
};

} // namespace brawn
