#pragma once

// Undo and redo of a member's inputs: a snapshot holds every value of the input table (all elements of
// the tables and of the special anchor) except the material values of the settings dialog, which the
// settings keep. One command per change; the keystrokes of one field in a row merge into one command.

#include <QUndoCommand>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TKio;
class TKioComponent;
class TKioProject;

namespace kio::ui {

using TInputSnapshot = std::vector<double>;

TInputSnapshot TakeInputs(const TKio& kio);
// Writes back the values that differ (through the input table's setters); false when none differed.
bool RestoreInputs(TKio& kio, const TInputSnapshot& snapshot);
// Equal values; NaN (not given) equals NaN.
bool SameInputs(const TInputSnapshot& a, const TInputSnapshot& b);

class TInputChangeCommand : public QUndoCommand {
public:
    // `apply` shows member `member` with the inputs of a snapshot. `mergeKey` names what was edited
    // (the field); successive changes of the same member and key merge.
    using TApply = std::function<void(int member, const TInputSnapshot& inputs)>;
    TInputChangeCommand(int member, TInputSnapshot before, TInputSnapshot after, const void* mergeKey,
                        TApply apply);

    void undo() override;
    void redo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    int FMember;
    TInputSnapshot FBefore;
    TInputSnapshot FAfter;
    const void* FMergeKey;
    TApply FApply;
    bool FDone = true; // pushed after the change was made: the first redo has nothing to do
};

// One change of the inputs of several members at once (the same values set for all of them). Each member
// keeps its own before and after; the keystrokes of one field in a row merge, as for one member.
class TBulkInputCommand : public QUndoCommand {
public:
    struct TEntry {
        int Member = -1;
        TInputSnapshot Before;
        TInputSnapshot After;
    };
    // `apply` gives each member the inputs of a snapshot; the entry of the member shown comes last.
    using TApply = std::function<void(const std::vector<std::pair<int, const TInputSnapshot*>>& inputs)>;
    TBulkInputCommand(std::vector<TEntry> entries, const void* mergeKey, TApply apply);

    void undo() override;
    void redo() override;
    int id() const override { return 2; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Apply(bool after);

    std::vector<TEntry> FEntries;
    const void* FMergeKey;
    TApply FApply;
    bool FDone = true; // pushed after the change was made
};

// The member's own fields: name, position and quantity.
struct TMemberFields {
    std::string Name;
    std::string Position;
    int Quantity = 1;

    bool operator==(const TMemberFields&) const = default;
};

// One edit of the member fields (applied on Enter or on leaving them); never merged.
class TMemberFieldsCommand : public QUndoCommand {
public:
    using TApply = std::function<void(int member, const TMemberFields& fields)>;
    TMemberFieldsCommand(int member, TMemberFields before, TMemberFields after, TApply apply);

    void undo() override { FApply(FMember, FBefore); }
    void redo() override;

private:
    int FMember;
    TMemberFields FBefore;
    TMemberFields FAfter;
    TApply FApply;
    bool FDone = true; // pushed after the change was made
};

// A member added to or deleted from the list. The command holds the member while it is out of the
// project, with its design case, results and pick unchanged.
class TMemberListCommand : public QUndoCommand {
public:
    // Takes member `index` out of the project / puts a member back at `index`.
    using TTake = std::function<std::unique_ptr<TKioComponent>(int index)>;
    using TPut = std::function<void(int index, std::unique_ptr<TKioComponent> member)>;
    // Pushed after the change: an added member is in the project (`removed` is nullptr); a deleted one
    // is handed over in `removed`. With a parent, the command is one part of the parent's step.
    TMemberListCommand(int index, std::unique_ptr<TKioComponent> removed, TTake take, TPut put,
                       QUndoCommand* parent = nullptr);
    ~TMemberListCommand() override;

    void undo() override;
    void redo() override;

private:
    void Swap();

    int FIndex;
    std::unique_ptr<TKioComponent> FHeld; // the member while it is not in the project
    TTake FTake;
    TPut FPut;
    bool FDone = true;
};

// An import of a member schedule: members replaced at their place and members appended, as one step.
// The command holds whichever members are not in the project: those before the import while it
// stands, the imported ones while it is undone, each with its design case, results and pick.
class TMemberImportCommand : public QUndoCommand {
public:
    struct TReplaced {
        int Index = -1;
        std::unique_ptr<TKioComponent> Held;
    };
    // `begin` readies the window for a change of the list and gives the project; `end` shows it again.
    using TBegin = std::function<TKioProject&()>;
    using TEnd = std::function<void()>;
    // Pushed after the import: `replaced` holds the members as they were, and the project's members
    // from `firstAdded` on were appended.
    TMemberImportCommand(std::vector<TReplaced> replaced, int firstAdded, TBegin begin, TEnd end);
    ~TMemberImportCommand() override;

    void undo() override;
    void redo() override;

private:
    void Exchange(TKioProject& project);

    std::vector<TReplaced> FReplaced;
    int FFirstAdded;
    std::vector<std::unique_ptr<TKioComponent>> FAdded; // the appended members while undone
    TBegin FBegin;
    TEnd FEnd;
    bool FDone = true;
};

} // namespace kio::ui
