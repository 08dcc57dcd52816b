#pragma once
// The record files open (see RecordFilesTest) with the settings the report headings use;
// expected printouts are read from tests/reports/expected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/record_files_fixture.h"

namespace mxv::test {

class ReportFilesTest : public RecordFilesTest {
 protected:
  ReportFilesTest();

  // The one print job there must be.
  const std::vector<std::string>& OnlyJob() const;
};

// The lines of an expected printout (CR LF ended).
std::vector<std::string> ExpectedLines(const std::string& name);
// Compares a print job with an expected printout line by line, naming the first lines that differ.
void ExpectPrintout(const std::vector<std::string>& job, const std::string& name);

}  // namespace mxv::test
