#include "music/openmpt/OpenmptModuleLibrary.h"

#include <libopenmpt/libopenmpt.hpp>

#include <map>

namespace zav {

namespace {

// Amiga modules (MOD and its kin) sound as the Amiga's sound chip played them; the library leaves
// every other format as it is.
const std::map<std::string, std::string> kModuleSettings{{"render.resampler.emulate_amiga", "1"}};

}  // namespace

OpenmptModuleLibrary::OpenmptModuleLibrary(AudioDevice& device) : device_(device) {}

OpenmptModuleLibrary::~OpenmptModuleLibrary() {
    // Closing the device waits for its thread, so the modules are no longer read after it.
    device_.close();
}

void OpenmptModuleLibrary::silenceAll() {
    {
        AudioDeviceLock lock(device_);
        mixer_.fadeOut();
    }
    modules_.clear();
}

bool OpenmptModuleLibrary::openSound(std::string& reason) {
    if (device_.lost()) closeLostDevice();
    return device_.isOpen() ||
           device_.open([this](int16_t* out, size_t frames) { mixer_.render(out, frames); }, reason);
}

void OpenmptModuleLibrary::startSound() {
    AudioDeviceLock lock(device_);
    mixer_.setDeviceRunning(true);
    device_.resume();
}

LibraryError OpenmptModuleLibrary::takeModule(ModuleHandle module, const std::vector<std::byte>& bytes,
                                              std::string& reason) {
    try {
        modules_.emplace(module,
                         std::make_unique<openmpt::module>(bytes.data(), bytes.size(), discardedLog_, kModuleSettings));
        return LibraryError::None;
    } catch (const std::bad_alloc&) {
        return LibraryError::OutOfMemory;
    } catch (const std::exception& error) {
        reason = error.what();
        return LibraryError::NotAModule;
    }
}

bool OpenmptModuleLibrary::playTaken(ModuleHandle module, int loop, std::string& reason) {
    openmpt::module& chosen = *modules_.at(module);
    try {
        AudioDeviceLock lock(device_);
        // The current play's fade-out is rendered before the module may be rewound.
        mixer_.fadeOut();
        chosen.set_repeat_count(loop == 1 ? -1 : 0);
        chosen.select_subsong(0);  // also rewinds to the subsong's beginning
        mixer_.play(chosen);
        return true;
    } catch (const std::exception& error) {
        reason = error.what();
        return false;
    }
}

void OpenmptModuleLibrary::silence() {
    AudioDeviceLock lock(device_);
    mixer_.fadeOut();
}

bool OpenmptModuleLibrary::releaseSound() {
    {
        AudioDeviceLock lock(device_);
        if (!mixer_.silent()) return false;
        mixer_.setDeviceRunning(false);
    }
    device_.close();
    return true;
}

void OpenmptModuleLibrary::closeLostDevice() {
    device_.close();
    // Whatever was left to play belonged to the device that went away.
    mixer_.setDeviceRunning(false);
    mixer_.fadeOut();
}

}  // namespace zav
