/*
 * Connects the processing menus to the reports by storing functions in report_targets, and the
 * print preview in job_viewer. Code that prints through these needs the assignments made first.
 */
#include "reports/install_report_targets.h"

#include "platform/preview_printer.h"
#include "processing/report_targets.h"
#include "reports/charges_report.h"
#include "reports/customer_listing.h"
#include "reports/mailing_labels.h"
#include "reports/payments_report.h"
#include "reports/print_preview.h"

namespace mxv {

void InstallReportTargets() {
  report_targets.print_customer_listing = PrintCustomerListing;
  report_targets.print_labels = PrintLabels;
  report_targets.print_charges_report = PrintChargesReport;
  report_targets.print_payments_report = PrintPaymentsReport;
  job_viewer = ShowPrintPreview;
}

}  // namespace mxv
