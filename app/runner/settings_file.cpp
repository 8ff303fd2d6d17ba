#include "app/runner/settings_file.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/settings/settings_reader.h"

namespace brawn::app {

namespace {
// A few keys fit in a few hundred bytes; a file far larger is not a settings file.
constexpr std::size_t maxSettingsBytes = 64 * 1024;

// Writes the documented file whole or not at all: a full disk leaves no empty file behind, and
// a later start tries again. It only explains the keys, so failing to write it is no error.
void writeTemplate(const std::filesystem::path& file) {
    const std::filesystem::path temporary =
        file.string() + ".new-" + std::to_string(static_cast<long>(::getpid()));
    std::error_code ec;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << SettingsReader::documentedTemplate();
        out.close();
        if (out) {
            std::filesystem::rename(temporary, file, ec);
            if (!ec) {
                return;
            }
        }
    }
    std::filesystem::remove(temporary, ec);
}

// The file's text; nothing (with a warning) when it cannot be used, empty when there is none.
std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // An empty file says no more than the template, which a full disk may have kept from it.
    if (status.type() == std::filesystem::file_type::not_found ||
        (status.type() == std::filesystem::file_type::regular &&
         !std::filesystem::is_symlink(file, ec) && std::filesystem::file_size(file, ec) == 0 &&
         !ec)) {
        writeTemplate(file);
        return std::string();
    }
    const std::string name = "settings: " + file.string();
    if (status.type() != std::filesystem::file_type::regular) {
        Log::warning(name + " is not a file; the defaults are used");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(maxSettingsBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (!in && !in.eof()) {
        Log::warning(name + " cannot be read; the defaults are used");
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > maxSettingsBytes) {
        Log::warning(name + " is larger than 64 KiB; the defaults are used");
        return std::nullopt;
    }
    return text;
}
} // namespace

Settings loadSettings(const std::filesystem::path& dataDir) {
    const std::string text = readFile(dataDir / settingsFileName).value_or(std::string());
    SettingsReader::Result result =
        SettingsReader::read(text, [](const char* name) { return std::getenv(name); });
    for (const std::string& problem : result.problems) {
        Log::warning(problem);
    }
    return result.settings;
}

} // namespace brawn::app
