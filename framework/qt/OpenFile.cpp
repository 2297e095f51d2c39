#include "OpenFile.h"

namespace kavrin {

COpenFile::~COpenFile() = default;

} // namespace kavrin
