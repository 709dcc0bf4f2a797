#pragma once
#include <cstdlib>
#include <optional>
#include <string>

namespace zav {

// Sets `name` to `value`, or clears it where `value` is null.
inline void putEnvironment(const char* name, const char* value) {
#ifdef _WIN32
    // An empty value clears it, in the C library's copy and the system's alike.
    _putenv_s(name, value ? value : "");
#else
    if (value) setenv(name, value, 1);
    else unsetenv(name);
#endif
}

// Sets or clears an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        putEnvironment(name, value);
    }
    ~ScopedEnvironment() { putEnvironment(name_, old_ ? old_->c_str() : nullptr); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace zav
