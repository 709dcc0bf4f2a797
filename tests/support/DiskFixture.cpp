#include "DiskFixture.h"

#include <string>

namespace zav {

DiskFixture::DiskFixture(const FileSystem* fileSystem)
    : disk_(Platform{display, clock, events, boxes, fileSystem ? *fileSystem : files, audio}, library) {
    for (std::string_view path : ModuleFiles) files.files.insert(std::string(path));
    events.watch(disk_.application());
}

bool DiskFixture::create() {
    try {
        disk_.createScreen();
        return true;
    } catch (const ProgramEnd&) {
        ended = true;
        return false;
    }
}

void DiskFixture::start() {
    if (!hasScreen() && !create()) return;
    try {
        form().show();
        // As the entry does once the first frame is on the screen.
        form().FirstFrameShown();
        application().runFor(0);
    } catch (const ProgramEnd&) {
        end();
    }
}

void DiskFixture::startInMenu() {
    start();
    // 224 rising ticks, the first resting tick, then 81 ticks of 100 ms.
    advanceUs(225 * FramePeriodUs + 81 * 100'000);
}

void DiskFixture::advanceUs(int64_t us) {
    try {
        application().runFor(us);
    } catch (const ProgramEnd&) {
        end();
    }
}

// As the entry does after a failure: the screen is destroyed, which gives the display back.
void DiskFixture::end() {
    ended = true;
    disk_.destroyScreen();
}

void DiskFixture::advanceMs(int64_t ms) { advanceUs(ms * 1000); }

void DiskFixture::send(const InputEvent& event) {
    events.push(event);
    advanceUs(0);
}

void DiskFixture::move(int x, int y) { send({InputKind::MouseMove, x, y, 0}); }

void DiskFixture::click(int x, int y) {
    send({InputKind::MouseDown, x, y, 0});
    send({InputKind::MouseUp, x, y, 0});
}

void DiskFixture::keyUp(int key) { send({InputKind::KeyUp, 0, 0, key}); }

std::optional<std::string> DiskFixture::litEntry() const {
    std::optional<std::string> lit;
    for (std::string_view name : MenuHighlights)
        if (disk_.screen()->findControl(name)->visible()) lit = std::string(name);
    return lit;
}

}  // namespace zav
