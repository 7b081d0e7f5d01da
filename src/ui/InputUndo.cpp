/*
 * Flattens a member's inputs into a list of numbers and writes them back, and implements the undo
 * commands for inputs, member fields and the member list. The commands hold the states or members
 * they need and reach the project through the callbacks given to them. They are pushed after the
 * change was made, so FDone turns the redo that QUndoStack::push runs into a no-op once; later
 * redos do the work. A snapshot identifies its values by position alone, so taking and restoring
 * must walk the input table in the same order with the same filter.
 */
#include "InputUndo.h"

#include "ClassKioComponent.h"
#include "ClassKioProject.h"

#include "ClassKio.h"
#include "KioInputs.h"

#include <algorithm>
#include <cmath>

namespace kio::ui {

namespace {

bool Kept(const TKioInputRow& row) { return row.Group != TKioInputGroup::Settings; }

// NaN never equals itself, so without the second test an input that is not given would count as
// changed in every comparison.
bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace

TInputSnapshot TakeInputs(const TKio& kio) {
    TInputSnapshot s;
    for (const TKioInputRow& row : KioInputs())
        if (Kept(row))
            for (int i = 0; i < row.Count; ++i)
                s.push_back(GetInputValue(kio, row, i));
    return s;
}

bool RestoreInputs(TKio& kio, const TInputSnapshot& snapshot) {
    bool changed = false;
    // Runs through the snapshot in step with the table, moving on for each kept element whether it
    // differs or not. With kept rows of 1 and 3 elements, snapshot[2] belongs to element 1 of the
    // second row.
    std::size_t k = 0;
    for (const TKioInputRow& row : KioInputs()) {
        if (!Kept(row))
            continue;
        // A snapshot that is too short ends the restore early and leaves the remaining inputs as
        // they are; surplus values are ignored.
        for (int i = 0; i < row.Count && k < snapshot.size(); ++i, ++k)
            if (!Same(GetInputValue(kio, row, i), snapshot[k])) {
                SetInputValue(kio, row, snapshot[k], i);
                changed = true;
            }
    }
    return changed;
}

bool SameInputs(const TInputSnapshot& a, const TInputSnapshot& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i]))
            return false;
    return true;
}

TInputChangeCommand::TInputChangeCommand(int member, TInputSnapshot before, TInputSnapshot after,
                                         const void* mergeKey, TApply apply)
    : FMember(member), FBefore(std::move(before)), FAfter(std::move(after)), FMergeKey(mergeKey),
      FApply(std::move(apply)) {}

void TInputChangeCommand::undo() { FApply(FMember, FBefore); }

void TInputChangeCommand::redo() {
    if (FDone) {
        FDone = false;
        return;
    }
    FApply(FMember, FAfter);
}

// QUndoStack offers only commands with the same id(), which the cast relies on. This older command
// keeps its FBefore and takes over the newer FAfter: 1 to 12 followed by 12 to 125 becomes one
// step from 1 to 125. A null key never merges.
bool TInputChangeCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const TInputChangeCommand*>(other);
    if (next->FMember != FMember || next->FMergeKey != FMergeKey || !FMergeKey)
        return false;
    FAfter = next->FAfter;
    return true;
}

TBulkInputCommand::TBulkInputCommand(std::vector<TEntry> entries, const void* mergeKey, TApply apply)
    : FEntries(std::move(entries)), FMergeKey(mergeKey), FApply(std::move(apply)) {}

void TBulkInputCommand::Apply(bool after) {
    // Holds pointers into FEntries instead of copies, so they are valid only as long as this
    // command and its entries are.
    std::vector<std::pair<int, const TInputSnapshot*>> inputs;
    inputs.reserve(FEntries.size());
    for (const TEntry& e : FEntries)
        inputs.emplace_back(e.Member, after ? &e.After : &e.Before);
    FApply(inputs);
}

void TBulkInputCommand::undo() { Apply(false); }

void TBulkInputCommand::redo() {
    if (FDone) {
        FDone = false;
        return;
    }
    Apply(true);
}

bool TBulkInputCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const TBulkInputCommand*>(other);
    if (!FMergeKey || next->FMergeKey != FMergeKey || next->FEntries.size() != FEntries.size())
        return false;
    // The members must match in order, and all are compared before the first After is replaced, so
    // a refused merge leaves this command unchanged.
    for (std::size_t i = 0; i < FEntries.size(); ++i)
        if (next->FEntries[i].Member != FEntries[i].Member)
            return false;
    for (std::size_t i = 0; i < FEntries.size(); ++i)
        FEntries[i].After = next->FEntries[i].After;
    return true;
}

TMemberFieldsCommand::TMemberFieldsCommand(int member, TMemberFields before, TMemberFields after,
                                           TApply apply)
    : FMember(member), FBefore(std::move(before)), FAfter(std::move(after)), FApply(std::move(apply)) {}

void TMemberFieldsCommand::redo() {
    if (FDone) {
        FDone = false;
        return;
    }
    FApply(FMember, FAfter);
}

TMemberListCommand::TMemberListCommand(int index, std::unique_ptr<TKioComponent> removed, TTake take,
                                       TPut put, QUndoCommand* parent)
    : QUndoCommand(parent), FIndex(index), FHeld(std::move(removed)), FTake(std::move(take)),
      FPut(std::move(put)) {}

TMemberListCommand::~TMemberListCommand() = default;

// Undo and redo each turn the list over: the held member goes back, or the one in the project comes out.
void TMemberListCommand::Swap() {
    // FHeld alone decides the direction. It starts empty for an added member, so the first undo
    // takes that out, and filled for a deleted one, so the first undo puts it back.
    if (FHeld)
        FPut(FIndex, std::move(FHeld));
    else
        FHeld = FTake(FIndex);
}

void TMemberListCommand::undo() { Swap(); }

void TMemberListCommand::redo() {
    if (FDone) {
        FDone = false;
        return;
    }
    Swap();
}

TMemberImportCommand::TMemberImportCommand(std::vector<TReplaced> replaced, int firstAdded, TBegin begin,
                                           TEnd end)
    : FReplaced(std::move(replaced)), FFirstAdded(firstAdded), FBegin(std::move(begin)),
      FEnd(std::move(end)) {}

TMemberImportCommand::~TMemberImportCommand() = default;

// Each replaced place takes the held member and the held member becomes the one taken out; the
// position stays the same, so the list's positions stay unique at every moment.
void TMemberImportCommand::Exchange(TKioProject& project) {
    for (TReplaced& r : FReplaced) {
        std::unique_ptr<TKioComponent> out = project.TakeKioComponent(r.Index);
        project.InsertKioComponent(r.Index, r.Held);
        r.Held = std::move(out);
    }
}

void TMemberImportCommand::undo() {
    TKioProject& project = FBegin();
    // Taking from the end leaves the positions before it alone. With FFirstAdded 3 and 5 members,
    // 4 and then 3 come out; the reversal stores them as 3, 4, the order in which redo appends
    // them.
    while (project.Count() > FFirstAdded)
        FAdded.push_back(project.TakeKioComponent(project.Count() - 1));
    std::reverse(FAdded.begin(), FAdded.end());
    Exchange(project);
    FEnd();
}

void TMemberImportCommand::redo() {
    if (FDone) {
        FDone = false;
        return;
    }
    TKioProject& project = FBegin();
    Exchange(project);
    for (std::unique_ptr<TKioComponent>& member : FAdded)
        project.AddKioComponent(member);
    // The next undo must collect into an empty list, or old entries would be mixed into the
    // reversal.
    FAdded.clear();
    FEnd();
}

} // namespace kio::ui
