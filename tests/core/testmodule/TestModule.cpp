// A small module loaded by the core tests: a package "TestPkg" with classes registered
// under parents that differ from their C++ bases, a class built by its construction hook,
// and natives exported under the engine's naming rule.
#include "Core.h"
#include "TestModuleTypes.h"

IMPLEMENT_PACKAGE(TestPkg)

extern "C" DLL_EXPORT FTestDestroyHook GTestModuleDestroyHook;
FTestDestroyHook GTestModuleDestroyHook = nullptr;

namespace {
void NoteDestroyed(const UObject* Obj) {
    if (GTestModuleDestroyHook) GTestModuleDestroyHook(Obj->GetClass() ? Obj->GetClass()->GetName() : TEXT("?"));
}
}  // namespace

// A window owns the window set as its child and deletes it with itself.
class UTestWnd : public UObject {
    DECLARE_CLASS(UTestWnd, UObject, 0, TestPkg)
public:
    UTestWnd() = default;
    ~UTestWnd() override {
        ConditionalDestroy();
        NoteDestroyed(this);
        if (UTestWnd* C = Child) {
            Child = nullptr;
            delete C;
        }
    }
    UTestWnd* Child;
};

class UTestItemWnd : public UTestWnd {
    DECLARE_CLASS(UTestItemWnd, UTestWnd, 0, TestPkg)
public:
    UTestItemWnd() = default;
};

// Derives from the item window in C++ but is registered under the plain window.
class UTestTradeWnd : public UTestItemWnd {
    DECLARE_CLASS(UTestTradeWnd, UTestItemWnd, 0, TestPkg)
public:
    UTestTradeWnd() = default;
};

class UTestQuestWnd : public UTestWnd {
    DECLARE_CLASS(UTestQuestWnd, UTestWnd, 0, TestPkg)
public:
    UTestQuestWnd() = default;
    INT Opened;

    // int Open(): counts the window's openings and returns them.
    void execOpen(FFrame& Stack, RESULT_DECL) {
        P_FINISH;
        Opened++;
        if (Result) *(INT*)Result = Opened;
    }
};

class UTestGaraWnd : public UTestWnd {
    DECLARE_CLASS(UTestGaraWnd, UTestWnd, 0, TestPkg)
public:
    UTestGaraWnd() = default;
};

// Derives from the tree window in C++ but is registered under the quest window.
class UTestGMQuestWnd : public UTestGaraWnd {
    DECLARE_CLASS(UTestGMQuestWnd, UTestGaraWnd, 0, TestPkg)
public:
    UTestGMQuestWnd() = default;
};

// Its constructor sets Built and leaves Untouched to the zero-filled allocation.
class UTestHooked : public UObject {
    DECLARE_CLASS(UTestHooked, UObject, 0, TestPkg)
public:
    UTestHooked() : Built(7) {}
    ~UTestHooked() override {
        ConditionalDestroy();
        NoteDestroyed(this);
    }
    INT Untouched;
    INT Built;
};

class UTestNatives : public UObject {
    DECLARE_CLASS(UTestNatives, UObject, 0, TestPkg)
public:
    UTestNatives() = default;
    ~UTestNatives() override {
        ConditionalDestroy();
        NoteDestroyed(this);
    }
    INT Total;

    // string Echo(int I, float F, bool B, byte Y, string S, name N, object O, TestPoint P,
    //             array<int> A, out int OutI, out string OutS, optional int Opt = 42,
    //             optional string OptS = "dflt")
    void execEcho(FFrame& Stack, RESULT_DECL) {
        P_GET_INT(I);
        P_GET_FLOAT(F);
        P_GET_UBOOL(B);
        P_GET_BYTE(Y);
        P_GET_STR(S);
        P_GET_NAME(N);
        P_GET_OBJECT(UObject, O);
        P_GET_STRUCT(FTestPoint, Pt);
        P_GET_TARRAY(INT, Arr);
        P_GET_INT_REF(OutI);
        P_GET_STR_REF(OutS);
        P_GET_INT_OPTX(Opt, 42);
        P_GET_STR_OPTX(OptS, TEXT("dflt"));
        P_FINISH;
        *OutI = I * 2;
        *OutS = S + TEXT("!");
        FString List;
        for (INT i = 0; i < Arr.Num(); i++) List += FString::Printf(i ? TEXT(",%d") : TEXT("%d"), Arr(i));
        if (Result)
            *(FString*)Result = FString::Printf(TEXT("I=%d F=%.2f B=%d Y=%d S=%s N=%s O=%s P=(%d,%d) A=[%s] Opt=%d OptS=%s"),
                                                I, (double)F, (INT)B, (INT)Y, *S, *N, O ? O->GetName() : TEXT("None"),
                                                Pt.X, Pt.Y, *List, Opt, *OptS);
    }

    // bool IsQuestWnd(object W): whether W came through as a quest window.
    void execIsQuestWnd(FFrame& Stack, RESULT_DECL) {
        P_GET_OBJECT(UTestQuestWnd, W);
        P_FINISH;
        if (Result) *(UBOOL*)Result = W != nullptr;
    }

    // int Bump(int Delta): adds to the object's total and returns it.
    void execBump(FFrame& Stack, RESULT_DECL) {
        P_GET_INT(Delta);
        P_FINISH;
        Total += Delta;
        if (Result) *(INT*)Result = Total;
    }
};

IMPLEMENT_CLASS(UTestWnd)
IMPLEMENT_CLASS(UTestItemWnd)
IMPLEMENT_CLASS_PARENT(UTestTradeWnd, UTestWnd)
IMPLEMENT_CLASS(UTestQuestWnd)
IMPLEMENT_CLASS(UTestGaraWnd)
IMPLEMENT_CLASS_PARENT(UTestGMQuestWnd, UTestQuestWnd)
IMPLEMENT_CLASS(UTestHooked)
IMPLEMENT_CLASS(UTestNatives)

IMPLEMENT_FUNCTION(UTestNatives, -1, execEcho)
IMPLEMENT_FUNCTION(UTestNatives, -1, execBump)
IMPLEMENT_FUNCTION(UTestNatives, -1, execIsQuestWnd)
IMPLEMENT_FUNCTION(UTestQuestWnd, -1, execOpen)

extern "C" DLL_EXPORT UBOOL TestModuleInspectHooked(UObject* Obj, INT* Untouched, INT* Built) {
    UTestHooked* H = Cast<UTestHooked>(Obj);
    if (!H) return 0;
    *Untouched = H->Untouched;
    *Built = H->Built;
    return 1;
}

extern "C" DLL_EXPORT UBOOL TestModuleSetChild(UObject* Parent, UObject* Child) {
    UTestWnd* P = Cast<UTestWnd>(Parent);
    UTestWnd* C = Cast<UTestWnd>(Child);
    if (!P || !C) return 0;
    P->Child = C;
    return 1;
}
