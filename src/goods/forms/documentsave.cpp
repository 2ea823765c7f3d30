/*
 * Takes the draft from the work table to a stored document, returning nothing when the save is
 * refused or declined.
 */
#include "goods/forms/documentsave.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "goods/draftlines.h"

std::optional<SavedStockDocument> SaveDraftDocument(const StockDocumentRequest &request, RefusalFields fields)
{
    // Read once, so the lines that were checked are the lines saved after the question.
    const std::vector<StockDocLine> lines = DraftDocumentLines(DB());
    if (auto refusal = CheckStockDocument(request, lines)) {
        ShowRefusal(*refusal, fields);
        return std::nullopt;
    }
    if (!Msg::ask(SaveDocumentQuestion(request.kind)))
        return std::nullopt;
    try {
        return SaveStockDocument(DB(), request, lines);
    } catch (const Refusal &refusal) {   // the day's numbers used up
        ShowRefusal(refusal, fields);
        return std::nullopt;
    }
}
