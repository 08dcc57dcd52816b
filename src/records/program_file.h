#pragma once
// What the account, transaction and period files share: their open and their key buffer.
#include <string>

#include "records/record_layout.h"

namespace mxv {

// Runs Open on the file of layout by its name followed by "0" (as the program passes it), with
// a new record buffer and position block; a file of another record length is closed again and
// refused. Sets record_status and returns it.
int OpenProgramFile(const RecordLayout& layout, std::string& position_block,
                    std::string& record_buffer, int& data_length);

// Fills a key buffer with account_no, left-justified, blank-padded, cut to the key width.
void SetKeyBuffer(std::string& key_buffer, const std::string& account_no);

}  // namespace mxv
