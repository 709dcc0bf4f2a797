/*
 * Maps each LibraryError to a short generic text. errorMessage uses it when no detailed text was
 * recorded for the code it is asked about.
 */
#include "music/openmpt/LibraryError.h"

namespace zav {

const char* describe(LibraryError code) {
    switch (code) {
    // None has a text too, so asking for code 0 with nothing recorded yields "no error" rather
    // than a null pointer.
    case LibraryError::None:
        return "no error";
    case LibraryError::NotStartedUp:
        return "library not started up";
    case LibraryError::NotInitialised:
        return "library not initialised";
    case LibraryError::NoAudioDevice:
        return "no audio device";
    case LibraryError::CannotOpenFile:
        return "cannot open the module file";
    case LibraryError::NotARegularFile:
        return "the module path is not a regular file";
    case LibraryError::EmptyFile:
        return "the module file is empty";
    case LibraryError::FileTooLarge:
        return "the module file is too large";
    case LibraryError::CannotReadFile:
        return "cannot read the module file";
    case LibraryError::NotAModule:
        return "not a module libopenmpt can read";
    case LibraryError::OutOfMemory:
        return "out of memory";
    case LibraryError::UnknownModule:
        return "unknown module handle";
    case LibraryError::CannotPlayModule:
        return "cannot play the module";
    case LibraryError::UnknownPlay:
        return "unknown play handle";
    case LibraryError::BadArgument:
        return "invalid argument";
    }
    // A value outside the enumerators falls through the switch. The null result makes errorMessage
    // fall back to showing the numeric code.
    return nullptr;
}

}  // namespace zav
