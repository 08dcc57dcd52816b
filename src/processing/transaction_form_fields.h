#pragma once
// What the charge and payment forms write into the transaction buffer, on entry and on change.

namespace mxv {

// transaction_file.unpacked becomes a new transaction of the form's account number and name,
// every other field empty or 0.
void StartTransactionFromForm();
// transaction_file.unpacked takes the charge form's date, reference, description, amount, tax
// amount, other amount and tax code, and type "C"; its other fields stay as they are.
void TakeChargeFields();
// transaction_file.unpacked takes the payment form's date, reference and description, and type
// "P" with no tax or other amount; its other fields (the amount among them) stay as they are.
void TakePaymentFields();

}  // namespace mxv
