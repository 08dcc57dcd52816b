#pragma once
// The printed reports the processing menus run; filled by main() from the reports layer.

namespace mxv {

struct ReportTargets {
  void (*print_customer_listing)() = nullptr;
  void (*print_labels)() = nullptr;
  void (*print_charges_report)() = nullptr;
  void (*print_payments_report)() = nullptr;
};

extern ReportTargets report_targets;

}  // namespace mxv
