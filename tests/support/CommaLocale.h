#pragma once

#include <clocale>
#include <locale>
#include <string>

namespace tests {

/// While alive, the process runs under a locale whose decimal separator is ',': always the
/// C++ global locale, and the C locale too when the machine has such a locale installed
/// (`HasCLocale`). Restores both when it ends. Number parsing that leans on either locale
/// shows up as a wrong value or a dropped entry under it.
class CommaLocale {
public:
    CommaLocale() : savedC(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
                cLocale = true;
                break;
            }
        }
        if (!cLocale) std::setlocale(LC_ALL, savedC.c_str());
        savedCpp = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    }

    ~CommaLocale() {
        std::locale::global(savedCpp);
        std::setlocale(LC_ALL, savedC.c_str());
    }

    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    /// False when no comma-decimal C locale is installed; then only the C++ locale is changed.
    bool HasCLocale() const { return cLocale; }

private:
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    std::string savedC;
    std::locale savedCpp;
    bool cLocale = false;
};

}  // namespace tests
