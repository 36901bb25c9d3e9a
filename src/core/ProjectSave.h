// Saving a project over a read-only file, once the user has said so. TPMData::SaveProject refuses
// such a file with EReadOnlyFile (core/ByteSink.h).
#pragma once

#include <string>

class TPMData;

void SaveProjectOverReadOnly(const TPMData& record, const std::string& path);
