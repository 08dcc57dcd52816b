#include "processing/report_targets.h"

namespace mxv {

ReportTargets report_targets;

}  // namespace mxv
