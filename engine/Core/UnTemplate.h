// Containers: TArray (ordered, index-checked) and TMap/TMultiMap (hashed, iterated in
// insertion order; MultiFind returns the newest first).
#pragma once

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CoreTypes.h"

// Fails through appFailAssert ("Array index out of bounds: %i from an array of size %i").
[[noreturn]] CORE_API void appArrayIndexFailed(INT Index, INT Num);

template <class T> class TArray {
public:
    TArray() = default;
    explicit TArray(INT Count) : Data(Count > 0 ? Count : 0) {}
    TArray(std::initializer_list<T> L) : Data(L) {}

    INT Num() const { return (INT)Data.size(); }
    UBOOL IsValidIndex(INT i) const { return i >= 0 && i < Num(); }
    T& operator()(INT i) { Check(i); return Data[i]; }
    const T& operator()(INT i) const { Check(i); return Data[i]; }
    T& operator[](INT i) { Check(i); return Data[i]; }
    const T& operator[](INT i) const { Check(i); return Data[i]; }
    T& Last(INT c = 0) { Check(Num() - 1 - c); return Data[Num() - 1 - c]; }
    const T& Last(INT c = 0) const { Check(Num() - 1 - c); return Data[Num() - 1 - c]; }
    T* GetData() { return Data.data(); }
    const T* GetData() const { return Data.data(); }

    // Adds Count default (value-initialised) elements; returns the index of the first.
    INT Add(INT Count = 1) { INT I = Num(); Data.resize(Data.size() + (Count > 0 ? Count : 0)); return I; }
    INT AddZeroed(INT Count = 1) { return Add(Count); }
    INT AddItem(const T& Item) { Data.push_back(Item); return Num() - 1; }
    INT AddUniqueItem(const T& Item) { INT I = FindItemIndex(Item); return I != INDEX_NONE ? I : AddItem(Item); }
    void Insert(INT Index, INT Count = 1) {
        if (Index < 0 || Index > Num()) appArrayIndexFailed(Index, Num());
        Data.insert(Data.begin() + Index, Count, T());
    }
    void InsertItem(INT Index, const T& Item) {
        if (Index < 0 || Index > Num()) appArrayIndexFailed(Index, Num());
        Data.insert(Data.begin() + Index, Item);
    }
    void Remove(INT Index, INT Count = 1) {
        if (Count <= 0) return;
        if (Index < 0 || Index + Count > Num()) appArrayIndexFailed(Index + Count - 1, Num());
        Data.erase(Data.begin() + Index, Data.begin() + Index + Count);
    }
    // Removes every element equal to Item; returns how many went.
    INT RemoveItem(const T& Item) {
        INT Before = Num();
        Data.erase(std::remove(Data.begin(), Data.end(), Item), Data.end());
        return Before - Num();
    }
    INT FindItemIndex(const T& Item) const {
        for (INT i = 0; i < Num(); i++) if (Data[i] == Item) return i;
        return INDEX_NONE;
    }
    UBOOL FindItem(const T& Item, INT& Index) const { Index = FindItemIndex(Item); return Index != INDEX_NONE; }
    UBOOL ContainsItem(const T& Item) const { return FindItemIndex(Item) != INDEX_NONE; }
    void Empty(INT Slack = 0) { Data.clear(); if (Slack > 0) Data.reserve(Slack); }
    void Reserve(INT Count) { if (Count > 0) Data.reserve(Count); }
    void Shrink() { Data.shrink_to_fit(); }

    UBOOL operator==(const TArray& O) const { return Data == O.Data; }
    UBOOL operator!=(const TArray& O) const { return Data != O.Data; }

    typename std::vector<T>::iterator begin() { return Data.begin(); }
    typename std::vector<T>::iterator end() { return Data.end(); }
    typename std::vector<T>::const_iterator begin() const { return Data.begin(); }
    typename std::vector<T>::const_iterator end() const { return Data.end(); }
    std::vector<T>& GetStd() { return Data; }
    const std::vector<T>& GetStd() const { return Data; }

private:
    void Check(INT i) const { if (i < 0 || i >= Num()) appArrayIndexFailed(i, Num()); }
    std::vector<T> Data;
};

inline DWORD GetTypeHash(INT A) { return (DWORD)A; }
inline DWORD GetTypeHash(DWORD A) { return A; }
inline DWORD GetTypeHash(const void* A) { return (DWORD)((PTRINT)A >> 4); }

template <class T> struct TMapDefaultHash {
    size_t operator()(const T& K) const { return (size_t)GetTypeHash(K); }
};
template <class T> struct TMapDefaultEq {
    bool operator()(const T& A, const T& B) const { return A == B; }
};


// Pairs in insertion order; a hash index from key to positions. Removal compacts.
template <class K, class V, bool Multi> class TMapBase {
public:
    struct TPair { K Key; V Value; };

    INT Num() const { return (INT)Pairs.size(); }
    void Empty() { Pairs.clear(); Index.clear(); }

    V& Set(const K& Key, const V& Value) {
        if (!Multi) {
            if (V* Found = Find(Key)) { *Found = Value; return *Found; }
        }
        return Add(Key, Value);
    }
    V& Add(const K& Key, const V& Value) {
        Pairs.push_back(TPair{Key, Value});
        Index.emplace(Key, Pairs.size() - 1);
        return Pairs.back().Value;
    }
    // For TMap: the one value. For TMultiMap: the newest value.
    V* Find(const K& Key) {
        auto R = Index.equal_range(Key);
        size_t Best = (size_t)-1;
        for (auto It = R.first; It != R.second; ++It)
            if (Best == (size_t)-1 || It->second > Best) Best = It->second;
        return Best == (size_t)-1 ? nullptr : &Pairs[Best].Value;
    }
    const V* Find(const K& Key) const { return const_cast<TMapBase*>(this)->Find(Key); }
    V FindRef(const K& Key) const { const V* P = Find(Key); return P ? *P : V(); }
    // Every value for Key, newest first.
    void MultiFind(const K& Key, TArray<V>& Out) const {
        std::vector<size_t> Pos;
        auto R = Index.equal_range(Key);
        for (auto It = R.first; It != R.second; ++It) Pos.push_back(It->second);
        std::sort(Pos.begin(), Pos.end(), [](size_t A, size_t B) { return A > B; });
        for (size_t P : Pos) Out.AddItem(Pairs[P].Value);
    }
    // Removes every pair with Key; returns how many.
    INT Remove(const K& Key) {
        return RemoveWhere(Key, [](const V&) { return true; });
    }
    // Removes the pairs with Key and Value.
    INT RemovePair(const K& Key, const V& Value) {
        return RemoveWhere(Key, [&Value](const V& Held) { return Held == Value; });
    }

    typename std::vector<TPair>::iterator begin() { return Pairs.begin(); }
    typename std::vector<TPair>::iterator end() { return Pairs.end(); }
    typename std::vector<TPair>::const_iterator begin() const { return Pairs.begin(); }
    typename std::vector<TPair>::const_iterator end() const { return Pairs.end(); }

private:
    typedef TMapDefaultHash<K> HashFn;
    typedef TMapDefaultEq<K> EqFn;
    // The pairs of Key that Match accepts go and the others keep their order. They are found
    // through the index, and the positions the index keeps are moved down past the gaps rather
    // than every key being hashed again: removing a pair costs a pass over plain numbers.
    template <class F> INT RemoveWhere(const K& Key, F Match) {
        std::vector<size_t> Gone;
        auto R = Index.equal_range(Key);
        for (auto It = R.first; It != R.second;) {
            if (Match(Pairs[It->second].Value)) {
                Gone.push_back(It->second);
                It = Index.erase(It);
            } else {
                ++It;
            }
        }
        if (Gone.empty()) return 0;
        std::sort(Gone.begin(), Gone.end());
        for (size_t g = Gone.size(); g-- > 0;) Pairs.erase(Pairs.begin() + (std::ptrdiff_t)Gone[g]);
        for (auto& Entry : Index)
            Entry.second -= (size_t)(std::lower_bound(Gone.begin(), Gone.end(), Entry.second) - Gone.begin());
        return (INT)Gone.size();
    }
    std::vector<TPair> Pairs;
    std::unordered_multimap<K, size_t, HashFn, EqFn> Index;
};

template <class K, class V> class TMap : public TMapBase<K, V, false> {};
template <class K, class V> class TMultiMap : public TMapBase<K, V, true> {};
