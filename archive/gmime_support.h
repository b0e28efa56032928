#pragma once
// What every user of GMime needs: its one initialisation and owning pointers to its objects.
// Include it only from .cpp files; GMime stays out of the headers.
#include <gmime/gmime.h>
#include <memory>
#include <mutex>

namespace qelm {

template <class T> struct TUnref {
    void operator()(T* object) const {
        if (object)
            g_object_unref(object);
    }
};
template <class T> using TGPointer = std::unique_ptr<T, TUnref<T>>;

inline void InitMime() {
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

} // namespace qelm
