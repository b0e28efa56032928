#pragma once

// The comments of one driver or vehicle, kept in one file named after the owner key in the
// comments folder. Every change is saved at once.

#include "archive/comment_data.h"

#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TCommentList {
public:
    explicit TCommentList(std::string ownerKey) : OwnerKey(std::move(ownerKey)) {}

    // Replaces the list by the owner's file. Comments without day or text are dropped and ids are
    // given where missing, and the file is rewritten without them. False when a comment holds an
    // id, day or minute that is no number: that comment is left out, every other one read, the
    // file is left as it is and reported as damaged.
    bool Load();
    // Writes the file when modified; an empty list leaves no file. A file read only in part is
    // first kept as "<file>.damaged"; when that fails nothing is written.
    void Save();
    TCommentData* Add(const std::string& entryId, int day, int minute, const std::string& text);
    bool Change(int day, int minute, int id, const std::string& text);
    bool Delete(int day, int minute, int id);
    int NextId() { return ++LastId; }

    const std::vector<std::unique_ptr<TCommentData>>& Comments() const { return FComments; }

    std::string OwnerKey;
    bool Modified = false;
    int LastId = 0;

private:
    // Keeps or drops the comment just read; a broken one marks the file damaged.
    void CloseComment(bool broken);
    std::vector<std::unique_ptr<TCommentData>>::iterator FindComment(int day, int minute, int id);

    std::vector<std::unique_ptr<TCommentData>> FComments;
    bool FLoadedDamaged = false;
};

} // namespace qelm
