/*
 * Counts the living holds, so they may nest and Held stays true until the last is destroyed.
 */
#include "archive/master_data_hold.h"

namespace qelm {

namespace {

int HoldCount = 0;

} // namespace

TMasterDataHold::TMasterDataHold() {
    ++HoldCount;
}

TMasterDataHold::~TMasterDataHold() {
    --HoldCount;
}

bool TMasterDataHold::Held() {
    return HoldCount > 0;
}

} // namespace qelm
