#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/prefs/preference_store.h"

namespace brawn {

// A preference store that lives only as long as the process: for tests and for a game that
// could not open its store file.
class MemoryPreferenceStore final : public PreferenceStore {
protected:
    int readInt(std::string_view key, int defaultValue) const override;
    float readFloat(std::string_view key, float defaultValue) const override;
    bool contains(std::string_view key) const override;
    void writeInt(std::string_view key, int value) override;
    void writeFloat(std::string_view key, float value) override;

private:
    std::map<std::string, std::variant<int, float>, std::less<>> values_;
};

} // namespace brawn
