#pragma once
// The "保存" of the four entry windows: the draft lines are read, the checks
// run (an empty draft, a transfer without destination), the kind's question
// is asked and the document is saved. A refusal is shown with the focus on
// the window's control for its field; a cancelled question writes nothing and
// uses no number. A database failure goes to the error boundary, so the
// window stays open with its draft and can save again.
#include "goods/stockdocument.h"
#include "ui/refusals.h"

#include <optional>

std::optional<SavedStockDocument> SaveDraftDocument(const StockDocumentRequest &request, RefusalFields fields = {});
