#pragma once

namespace zav {

// Bytes of this process's memory held in RAM right now.
long residentSetBytes();

}  // namespace zav
