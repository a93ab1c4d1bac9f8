#pragma once
// Switches the process to a locale with a decimal comma for the life of the
// object. An installed German or French locale serves; without one, a
// locale that only defines the numbers is built once with the C library's
// localedef into a temporary folder. Where neither works, active() is false
// and the tests that use it skip.

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

class CommaLocale {
public:
    CommaLocale()
    {
        const char* old = std::setlocale(LC_ALL, nullptr);
        m_saved = old ? old : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name)) {
                m_active = true;
                return;
            }
        }
        const std::string& built = BuiltLocale().name;
        m_active = !built.empty() && std::setlocale(LC_NUMERIC, built.c_str());
    }
    ~CommaLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    bool active() const { return m_active; }

private:
    // The numbers-only locale, built on first use and removed at exit.
    struct Built {
        std::filesystem::path dir;
        std::string name;

        Built()
        {
            std::error_code ec;
            dir = std::filesystem::temp_directory_path(ec) / ("volantrix-comma-" + std::to_string(getpid()));
            if (ec || !std::filesystem::create_directories(dir, ec))
                return;
            const std::filesystem::path source = dir / "comma";
            std::ofstream(source) << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\n"
                                     "END LC_NUMERIC\n";
            const std::filesystem::path target = dir / "xx_XX.UTF-8";
            // localedef complains of the categories left out and still writes the locale.
            const std::string command = "localedef -c -i '" + source.string() + "' -f UTF-8 '" + target.string() +
                                        "' >/dev/null 2>&1";
            [[maybe_unused]] const int status = std::system(command.c_str());
            if (!std::filesystem::exists(target / "LC_NUMERIC", ec))
                return;
            setenv("LOCPATH", dir.c_str(), 1);
            name = "xx_XX.UTF-8";
        }
        ~Built()
        {
            std::error_code ec;
            if (!dir.empty())
                std::filesystem::remove_all(dir, ec);
        }
    };
    static const Built& BuiltLocale()
    {
        static const Built built;
        return built;
    }

    std::string m_saved;
    bool m_active = false;
};
