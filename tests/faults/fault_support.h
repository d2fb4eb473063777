// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the fault tests: boxes answered by a script, temporary folders, files, a full disk.
#pragma once

#include "tests/support/fake_dialogs.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_folder.h"

namespace durak::faults {

using ScriptedDialogs = testing::FakeDialogs;
using testing::FullDisk;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

}  // namespace durak::faults
