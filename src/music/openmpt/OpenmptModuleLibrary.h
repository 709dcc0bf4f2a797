#pragma once
#include <map>
#include <memory>
#include <ostream>

#include "music/openmpt/CheckedModuleLibrary.h"
#include "music/openmpt/PlaybackMixer.h"
#include "platform/AudioDevice.h"

namespace openmpt {
class module;
}  // namespace openmpt

namespace zav {

// The module library on libopenmpt: loads every format libopenmpt reads, whatever the file's
// extension, and mixes on the audio device's thread.
//
// One play sounds at a time; a new play replaces the current one. Stops and replacements fade
// out over a few milliseconds. The audio device is opened by the first successful init and kept
// open and running until the library is destroyed or releases it: close only silences it, so a
// song switch does not pay for opening the device again. A device the system has taken away (its sound server
// restarted, the headset unplugged) is closed by the next init and opened afresh.
class OpenmptModuleLibrary final : public CheckedModuleLibrary {
public:
    // The device must outlive the library.
    explicit OpenmptModuleLibrary(AudioDevice& device);
    ~OpenmptModuleLibrary() override;
    OpenmptModuleLibrary(const OpenmptModuleLibrary&) = delete;
    OpenmptModuleLibrary& operator=(const OpenmptModuleLibrary&) = delete;

private:
    void silenceAll() override;
    bool openSound(std::string& reason) override;
    void startSound() override;
    LibraryError takeModule(ModuleHandle module, const std::vector<std::byte>& bytes, std::string& reason) override;
    bool playTaken(ModuleHandle module, int loop, std::string& reason) override;
    void silence() override;
    bool releaseSound() override;

    void closeLostDevice();

    AudioDevice& device_;
    PlaybackMixer mixer_;
    std::ostream discardedLog_{nullptr};  // libopenmpt's warnings; declared before the modules
    std::map<ModuleHandle, std::unique_ptr<openmpt::module>> modules_;
};

}  // namespace zav
