// The script virtual machine: parameter blocks, natives bound by their exported names and
// called through frames, ProcessEvent, script classes written in C++, FScriptCall and the
// parameter-stack object.
#include <vector>

#include "TestObjectHelpers.h"
#include "UnParamStack.h"
#include "UnParamStackObject.h"

namespace {

// string Echo(int I, float F, bool B, byte Y, string S, name N, object O, TestPoint P,
//             array<int> A, out int OutI, out string OutS, optional int Opt, optional string OptS)
struct FEchoParms {
    // The members follow the order of EchoDeclaration, and the layout test requires each one's
    // offset to match the declared parameter's offset.
    INT I = 0;
    FLOAT F = 0;
    UBOOL B = 0;
    BYTE Y = 0;
    FString S;
    FName N;
    UObject* O = nullptr;
    FTestPoint P;
    TArray<INT> A;
    INT OutI = 0;
    FString OutS;
    INT Opt = 0;
    FString OptS;
    FString ReturnValue;
};

// The flags mark OutI and OutS as out parameters, Opt and OptS as optional, and the last entry as
// the return value.
TArray<FScriptParam> EchoDeclaration() {
    return {
        ScriptParam<INT>(TEXT("I"), ST_Int),
        ScriptParam<FLOAT>(TEXT("F"), ST_Float),
        ScriptParam<UBOOL>(TEXT("B"), ST_Bool),
        ScriptParam<BYTE>(TEXT("Y"), ST_Byte),
        ScriptParam<FString>(TEXT("S"), ST_String),
        ScriptParam<FName>(TEXT("N"), ST_Name),
        ScriptParam<UObject*>(TEXT("O"), ST_Object),
        ScriptParam<FTestPoint>(TEXT("P"), ST_Struct),
        ScriptParam<TArray<INT>>(TEXT("A"), ST_Array),
        ScriptParam<INT>(TEXT("OutI"), ST_Int, CPF_OutParm),
        ScriptParam<FString>(TEXT("OutS"), ST_String, CPF_OutParm),
        ScriptParam<INT>(TEXT("Opt"), ST_Int, CPF_OptionalParm),
        ScriptParam<FString>(TEXT("OptS"), ST_String, CPF_OptionalParm),
        ScriptParam<FString>(TEXT("ReturnValue"), ST_String, CPF_ReturnParm),
    };
}

// The part of Echo's result fixed by FillEcho's values. Each case appends its own Opt and OptS
// text; Target prints as its object name.
const TCHAR* const EchoAll = TEXT("I=3 F=2.50 B=1 Y=200 S=hi N=Alpha O=Target P=(4,5) A=[1,2,3] ");

// The module's TestNatives class with Echo and Bump declared and bound, and one object.
class FScriptTest : public FTestModuleTest {
protected:
    // Declares Echo and Bump on the module's TestNatives class and binds them by exported name,
    // requiring no failures. It then makes the Natives1 object that runs them and the Target
    // window passed as an object argument.
    void SetUp() override {
        FTestModuleTest::SetUp();
        // When the module fixture fails to set up, nothing here can run.
        if (HasFatalFailure()) return;
        Natives = ModuleClass("UTestNatives");
        ASSERT_NE(Natives, nullptr);
        Echo = DeclareScriptFunction(Natives, TEXT("Echo"), FUNC_Native, EchoDeclaration());
        Bump = DeclareScriptFunction(Natives, TEXT("Bump"), FUNC_Native,
                                     {ScriptParam<INT>(TEXT("Delta"), ST_Int), ScriptParam<INT>(TEXT("ReturnValue"), ST_Int, CPF_ReturnParm)});
        ASSERT_NE(Echo, nullptr);
        ASSERT_NE(Bump, nullptr);
        ASSERT_EQ(BindNatives(Natives, nullptr), 0);
        Obj = UObject::StaticConstructObject(Natives, UObject::GetTransientPackage(), FName(TEXT("Natives1")));
        Target = UObject::StaticConstructObject(ModuleClass("UTestWnd"), UObject::GetTransientPackage(), FName(TEXT("Target")));
        ASSERT_NE(Obj, nullptr);
    }
    // Fills the inputs to match EchoAll; the out and optional fields are left to each test.
    void FillEcho(FEchoParms& P) {
        P.I = 3;
        P.F = 2.5f;
        P.B = 1;
        P.Y = 200;
        P.S = TEXT("hi");
        P.N = FName(TEXT("Alpha"));
        P.O = Target;
        P.P = FTestPoint{4, 5};
        P.A = {1, 2, 3};
    }
    UClass* Natives = nullptr;
    UFunction* Echo = nullptr;
    UFunction* Bump = nullptr;
    UObject* Obj = nullptr;
    UObject* Target = nullptr;
};

// Gives a member's byte distance from the start of the block, for comparing with declared offsets.
template <class T> INT OffsetIn(const T& Block, const void* Member) { return (INT)((const BYTE*)Member - (const BYTE*)&Block); }

TEST_F(FScriptTest, ParameterBlockIsLaidOutLikeTheCppStruct) {
    FEchoParms P;
    const void* Members[] = {&P.I, &P.F, &P.B, &P.Y, &P.S, &P.N, &P.O, &P.P, &P.A, &P.OutI, &P.OutS, &P.Opt, &P.OptS, &P.ReturnValue};
    ASSERT_EQ(Echo->Params.Num(), (INT)ARRAY_COUNT(Members));
    for (INT i = 0; i < Echo->Params.Num(); i++) EXPECT_EQ(Echo->Params(i).Offset, OffsetIn(P, Members[i])) << i;
    EXPECT_EQ(Echo->ParmsSize, (INT)sizeof(FEchoParms));
    EXPECT_EQ(Echo->ReturnValueOffset, OffsetIn(P, &P.ReturnValue));
    // The count is 13 although 14 entries were declared, because the return value does not count
    // as a parameter.
    EXPECT_EQ(Echo->NumParms(), 13);

    // A return value declared first still goes last; plain kinds need no C++ type given.
    struct FSmall {
        BYTE Id;
        UObject* Stack;
        BYTE Flag;
        INT ReturnValue;
    } S;
    FScriptParam Id, Stack, Flag, Ret;
    Id.Name = FName(TEXT("Id")), Id.Type = ST_Byte;
    Stack.Name = FName(TEXT("Stack")), Stack.Type = ST_Object;
    Flag.Name = FName(TEXT("Flag")), Flag.Type = ST_Byte;
    Ret.Name = FName(TEXT("ReturnValue")), Ret.Type = ST_Int, Ret.Flags = CPF_Parm | CPF_ReturnParm;
    // The return value is declared first, yet it is still placed after Flag, with the same padding
    // the compiler gives FSmall around the pointer.
    UFunction* Small = DeclareScriptFunction(Natives, TEXT("Small"), 0, {Ret, Id, Stack, Flag});
    ASSERT_NE(Small, nullptr);
    EXPECT_EQ(Small->Params(0).Offset, OffsetIn(S, &S.Id));
    EXPECT_EQ(Small->Params(1).Offset, OffsetIn(S, &S.Stack));
    EXPECT_EQ(Small->Params(2).Offset, OffsetIn(S, &S.Flag));
    EXPECT_EQ(Small->ReturnValueOffset, OffsetIn(S, &S.ReturnValue));
    EXPECT_EQ(Small->ParmsSize, (INT)sizeof(FSmall));

    // A struct parameter that does not say its C++ type cannot be laid out.
    FScriptParam Blind;
    Blind.Name = FName(TEXT("Blind")), Blind.Type = ST_Struct;
    // The failed declaration must leave no function behind on the class.
    EXPECT_EQ(DeclareScriptFunction(Natives, TEXT("Blind"), 0, {Blind}), nullptr);
    EXPECT_EQ(Natives->FindOwnFunction(FName(TEXT("Blind"))), nullptr);
}

TEST_F(FScriptTest, NativeIsBoundByItsExportedName) {
    EXPECT_NE(Echo->Func, nullptr);
    EXPECT_TRUE(GIsNativeRegistered(Echo->Func));
    // The export's name is "int", the C++ class name, "exec" and the function name; the symbol
    // holds the same Native pointer that was bound.
    void* Export = dlsym(Handle, "intUTestNativesexecEcho");
    ASSERT_NE(Export, nullptr);
    EXPECT_TRUE(*(Native*)Export == Echo->Func);
}

TEST_F(FScriptTest, NativeReadsEveryParameterKindThroughAFrame) {
    struct {
        const char* What;
        INT OptionalGiven;  // 0: none; 1: Opt only; 2: both; -1: both pushed as missing
        const TCHAR* Tail;
    } Cases[] = {
        {"defaults", 0, TEXT("Opt=42 OptS=dflt")},
        {"first optional", 1, TEXT("Opt=5 OptS=dflt")},
        {"both optional", 2, TEXT("Opt=5 OptS=given")},
        {"left out", -1, TEXT("Opt=42 OptS=dflt")},
    };
    for (auto& C : Cases) {
        SCOPED_TRACE(C.What);
        FEchoParms P;
        FillEcho(P);
        // Opt and OptS hold values in every case. Only pushing them makes Echo use them; otherwise
        // it falls back to 42 and "dflt".
        P.OutI = -1;
        P.Opt = 5;
        P.OptS = TEXT("given");
        FFrame Stack(Obj, Echo);
        Stack.PushArg(ST_Int, &P.I).PushArg(ST_Float, &P.F).PushArg(ST_Bool, &P.B).PushArg(ST_Byte, &P.Y);
        Stack.PushArg(ST_String, &P.S).PushArg(ST_Name, &P.N).PushArg(ST_Object, &P.O);
        Stack.PushArg(ST_Struct, &P.P, &typeid(FTestPoint)).PushArg(ST_Array, &P.A, &typeid(TArray<INT>));
        // The trailing 1 marks these as out arguments, which Echo writes back through the pushed
        // pointers.
        Stack.PushArg(ST_Int, &P.OutI, nullptr, 1).PushArg(ST_String, &P.OutS, nullptr, 1);
        if (C.OptionalGiven >= 1) Stack.PushArg(ST_Int, &P.Opt);
        if (C.OptionalGiven >= 2) Stack.PushArg(ST_String, &P.OptS);
        // Explicitly missing values get the defaults, just as when nothing is pushed.
        if (C.OptionalGiven < 0) Stack.PushMissing(ST_Int).PushMissing(ST_String);
        FString Result;
        const Native Func = Echo->Func;
        UObject* Self = Obj;
        (Self->*Func)(Stack, &Result);
        EXPECT_FALSE(Stack.bError);
        EXPECT_TRUE(Stack.bFinished);
        EXPECT_TRUE(Result.ExactEquals(FString(EchoAll) + C.Tail)) << Utf8(Result);
        // Out parameters are written in place.
        EXPECT_EQ(P.OutI, 6);
        EXPECT_TRUE(P.OutS.ExactEquals(TEXT("hi!")));
    }
    // Frame warnings name the function, so finding no "Function" line means none was raised.
    EXPECT_EQ(CountLogLines(TEXT("Function")), 0);
}

TEST_F(FScriptTest, ProcessEventRunsANativeOverAParameterBlock) {
    FEchoParms P;
    FillEcho(P);
    P.Opt = 9;
    P.OptS = TEXT("block");
    FString Copy;
    // The third argument receives a copy of the return value, alongside the one written into the
    // block.
    Obj->ProcessEvent(Echo, &P, &Copy);
    EXPECT_TRUE(P.ReturnValue.ExactEquals(FString(EchoAll) + TEXT("Opt=9 OptS=block"))) << Utf8(P.ReturnValue);
    EXPECT_TRUE(Copy.ExactEquals(P.ReturnValue));
    EXPECT_EQ(P.OutI, 6);
    EXPECT_TRUE(P.OutS.ExactEquals(TEXT("hi!")));

    struct {
        INT Delta;
        INT ReturnValue;
    } B{5, 0};
    // Bump keeps a running total on the object and returns it: 0 + 5 = 5, then 5 + 2 = 7.
    Obj->ProcessEvent(Bump, &B);
    B.Delta = 2;
    Obj->ProcessEvent(Bump, &B);
    EXPECT_EQ(B.ReturnValue, 7);
}

// The module's GM quest window is registered under the quest window but is a tree window in
// C++. A native of the quest window runs only on what is a quest window in C++, and an object
// parameter typed as one comes through as null for anything else.
TEST_F(FScriptTest, NativesAndObjectParametersTakeOnlyWhatIsTheirClassInCpp) {
    UClass* Quest = ModuleClass("UTestQuestWnd");
    ASSERT_NE(Quest, nullptr);
    // Open is declared on the quest window class itself, so its native requires a C++ quest
    // window.
    UFunction* Open = DeclareScriptFunction(Quest, TEXT("Open"), FUNC_Native,
                                            {ScriptParam<INT>(TEXT("ReturnValue"), ST_Int, CPF_ReturnParm)});
    UFunction* IsQuest = DeclareScriptFunction(Natives, TEXT("IsQuestWnd"), FUNC_Native,
                                               {ScriptParam<UObject*>(TEXT("W"), ST_Object),
                                                ScriptParam<UBOOL>(TEXT("ReturnValue"), ST_Bool, CPF_ReturnParm)});
    ASSERT_TRUE(Open && IsQuest);
    ASSERT_EQ(BindNatives(Quest, nullptr), 0);
    ASSERT_EQ(BindNatives(Natives, nullptr), 0);
    UObject* RealQuest = UObject::StaticConstructObject(Quest, UObject::GetTransientPackage(), FName(TEXT("Quest1")));
    UObject* GMQuest = UObject::StaticConstructObject(ModuleClass("UTestGMQuestWnd"), UObject::GetTransientPackage(),
                                                      FName(TEXT("GMQuest1")));
    ASSERT_TRUE(RealQuest && GMQuest);
    ASSERT_TRUE(GMQuest->IsA(Quest));
    const struct {
        const char* Why;
        UObject* Object;
        INT Opened;             // what Open leaves in its return value (-1: the block untouched)
        const TCHAR* Refusal;   // the warning of a refused Open
        UBOOL bQuest;           // what IsQuestWnd gives
    } Cases[] = {
        {"a quest window", RealQuest, 1, nullptr, 1},
        {"a window the class tree counts as one", GMQuest, 0,
         TEXT("TestGMQuestWnd Transient.GMQuest1 is not a UTestQuestWnd in C++: can't run TestPkg.TestQuestWnd.Open"), 0},
        {"a plain window, refused before the block is read", Target, -1,
         TEXT("TestWnd Transient.Target is not a TestQuestWnd: can't run"), 0},
        {"no object", nullptr, -1, nullptr, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        appClearLogHistory();
        // The null case only checks IsQuestWnd, since there is no object to call Open on.
        if (C.Object) {
            struct {
                INT ReturnValue;
            } P{-1};
            C.Object->ProcessEvent(Open, &P);
            EXPECT_EQ(P.ReturnValue, C.Opened);
            // A refusal must log exactly one "can't run" line, and a run that succeeds must log
            // none.
            EXPECT_EQ(CountLogLines(TEXT("can't run")), C.Refusal ? 1 : 0);
            if (C.Refusal) {
                EXPECT_EQ(CountLogLines(C.Refusal), 1);
                EXPECT_EQ(LogEventOf(C.Refusal), NAME_ScriptWarning);
            }
        }
        struct {
            UObject* W;
            UBOOL ReturnValue;
        } Q{C.Object, 7};
        Obj->ProcessEvent(IsQuest, &Q);
        EXPECT_EQ(Q.ReturnValue, C.bQuest);
    }
}

TEST_F(FScriptTest, ScriptCallBuildsTheBlockFromItsArguments) {
    FEchoParms P;
    FillEcho(P);
    INT OutI = 0;
    FString OutS, Result;
    // The function is found despite the different case of "echo". Arguments follow declaration
    // order, and the omitted optionals take their defaults, as the expected tail shows.
    FScriptCall Call(Obj, TEXT("echo"));
    Call.Int(P.I).Float(P.F).Bool(P.B).Byte(P.Y).Str(P.S).Name(P.N).Object(P.O).Struct(P.P).Struct(P.A);
    Call.Out(&OutI).Out(&OutS);
    ASSERT_TRUE(Call.Invoke(&Result));
    EXPECT_TRUE(Result.ExactEquals(FString(EchoAll) + TEXT("Opt=42 OptS=dflt"))) << Utf8(Result);
    EXPECT_EQ(OutI, 6);
    EXPECT_TRUE(OutS.ExactEquals(TEXT("hi!")));
    EXPECT_EQ(CountLogLines(TEXT("Function")), 0);

    INT Total = 0;
    // The fixture's object is new to this test, so its total starts at 0 and Bump(4) gives 4.
    EXPECT_TRUE(FScriptCall(Obj, TEXT("Bump")).Int(4).Invoke(&Total));
    EXPECT_EQ(Total, 4);
}

// As the engine's assignment does, a call evaluates into the caller's variable: a function
// that leaves its result unwritten (a native whose window is gone) leaves the variable.
TEST_F(FScriptTest, ScriptCallEvaluatesIntoTheCallersVariable) {
    // The body writes its result only when asked. Invoke must therefore leave the caller's
    // variable alone when nothing is written.
    ASSERT_NE(DeclareScriptFunction(Natives, TEXT("TenWhenAsked"), 0,
                                    {ScriptParam<INT>(TEXT("bWrite"), ST_Int),
                                     ScriptParam<INT>(TEXT("ReturnValue"), ST_Int, CPF_ReturnParm)},
                                    [](UObject*, FFrame& Stack, void* Result) {
                                        P_GET_INT(bWrite);
                                        P_FINISH;
                                        if (bWrite) *(INT*)Result = 10;
                                    }),
              nullptr);
    INT Value = 77;
    EXPECT_TRUE(FScriptCall(Obj, TEXT("TenWhenAsked")).Int(0).Invoke(&Value));
    EXPECT_EQ(Value, 77);
    EXPECT_TRUE(FScriptCall(Obj, TEXT("TenWhenAsked")).Int(1).Invoke(&Value));
    EXPECT_EQ(Value, 10);
}

// Each case builds a call that does not fit Bump(int Delta). The call must fail with one script
// warning, and Total must keep -5.
TEST_F(FScriptTest, ScriptCallsThatDoNotFitAreRefused) {
    struct {
        const char* What;
        void (*Build)(FScriptCall&, UObject* Target);
    } Cases[] = {
        {"too many", [](FScriptCall& C, UObject*) { C.Int(1).Int(2); }},
        {"wrong kind", [](FScriptCall& C, UObject*) { C.Str(TEXT("1")); }},
        {"missing", [](FScriptCall&, UObject*) {}},
        {"byte for int", [](FScriptCall& C, UObject*) { C.Byte(1); }},
        {"struct for int", [](FScriptCall& C, UObject*) { C.Struct(FTestPoint{1, 2}); }},
        {"out of the wrong type", [](FScriptCall& C, UObject*) {
             // Static, so the pointer handed to Out stays valid for the whole call.
             static FLOAT Wrong = 0;
             C.Out(&Wrong);
         }},
    };
    for (auto& C : Cases) {
        SCOPED_TRACE(C.What);
        appClearLogHistory();
        INT Total = -5;
        FScriptCall Call(Obj, TEXT("Bump"));
        C.Build(Call, Target);
        EXPECT_FALSE(Call.Invoke(&Total));
        EXPECT_EQ(Total, -5);
        EXPECT_EQ(CountLogLines(TEXT("call refused")), 1);
        EXPECT_EQ(LogEventOf(TEXT("call refused")), NAME_ScriptWarning);
    }
    appClearLogHistory();
    // An unknown function logs which one is missing; a null object is refused without a function
    // lookup.
    EXPECT_FALSE(FScriptCall(Obj, TEXT("NoSuchFunction")).Int(1).Invoke());
    EXPECT_EQ(CountLogLines(TEXT("has no function NoSuchFunction")), 1);
    EXPECT_FALSE(FScriptCall(nullptr, TEXT("Bump")).Int(1).Invoke());
}

// Each case gives Echo a frame that does not match it. The native must set bError and log a
// numbered script warning naming the parameter. It must also leave the mismatched storage
// untouched: NotAnInt stays 1.5, and NotAPoint's A stays 0.
TEST_F(FScriptTest, MismatchedFrameIsAScriptWarningAndNoWildRead) {
    struct {
        const char* What;
        INT Case;
        const TCHAR* Expect;
    } Cases[] = {
        {"string for int", 0, TEXT("parameter 1 is string")},
        {"other struct type", 1, TEXT("parameter 8 is struct")},
        {"nothing given", 2, TEXT("parameter 1 (int) is missing")},
        {"float for the out int", 3, TEXT("parameter 10 is float")},
        {"array with no type", 4, TEXT("parameter 9 is array")},
    };
    for (auto& C : Cases) {
        SCOPED_TRACE(C.What);
        appClearLogHistory();
        FEchoParms P;
        FillEcho(P);
        FGuid NotAPoint;
        FLOAT NotAnInt = 1.5f;
        FFrame Stack(Obj, Echo);
        if (C.Case != 2) {
            if (C.Case == 0) Stack.PushArg(ST_String, &P.S); else Stack.PushArg(ST_Int, &P.I);
            Stack.PushArg(ST_Float, &P.F).PushArg(ST_Bool, &P.B).PushArg(ST_Byte, &P.Y);
            Stack.PushArg(ST_String, &P.S).PushArg(ST_Name, &P.N).PushArg(ST_Object, &P.O);
            // The typeid of a different struct makes parameter 8 mismatch even though its kind is
            // struct.
            if (C.Case == 1) Stack.PushArg(ST_Struct, &NotAPoint, &typeid(FGuid)); else Stack.PushArg(ST_Struct, &P.P, &typeid(FTestPoint));
            // An array pushed without its C++ type is refused, which is case 4's parameter 9.
            Stack.PushArg(ST_Array, &P.A, C.Case == 4 ? nullptr : &typeid(TArray<INT>));
            if (C.Case == 3) Stack.PushArg(ST_Float, &NotAnInt, nullptr, 1); else Stack.PushArg(ST_Int, &P.OutI, nullptr, 1);
            Stack.PushArg(ST_String, &P.OutS, nullptr, 1);
        }
        FString Result;
        const Native Func = Echo->Func;
        UObject* Self = Obj;
        (Self->*Func)(Stack, &Result);
        EXPECT_TRUE(Stack.bError);
        EXPECT_GE(CountLogLines(C.Expect), 1);
        EXPECT_EQ(LogEventOf(C.Expect), NAME_ScriptWarning);
        // The warning names the object and the function.
        EXPECT_GE(CountLogLines(TEXT("TestNatives Transient.Natives1 (Function TestPkg.TestNatives.Echo)")), 1);
        EXPECT_EQ(NotAnInt, 1.5f);
        EXPECT_EQ(NotAPoint.A, 0u);
    }
}

TEST_F(FScriptTest, MissingExportIsAClearErrorAndTheCallGivesZero) {
    UFunction* Vanish = DeclareScriptFunction(Natives, TEXT("Vanish"), FUNC_Native,
                                              {ScriptParam<INT>(TEXT("ReturnValue"), ST_Int, CPF_ReturnParm)});
    ASSERT_NE(Vanish, nullptr);
    // BindNatives returns the number of natives it could not bind: here only Vanish, which has no
    // export.
    EXPECT_EQ(BindNatives(Natives, nullptr), 1);
    EXPECT_EQ(CountLogLines(TEXT("Can't bind native TestNatives.Vanish: no export intUTestNativesexecVanish")), 1);
    EXPECT_EQ(Vanish->Func, nullptr);
    EXPECT_NE(Echo->Func, nullptr);  // the others stay bound
    // An explicit C++ name that has no exports fails for every native.
    EXPECT_EQ(BindNatives(Natives, TEXT("UNoSuchClass")), 3);
    EXPECT_NE(Echo->Func, nullptr);

    struct {
        INT ReturnValue;
    } P{99};
    INT Result = 77;
    // Calling an unbound native zeroes the return both in the block and in the copy. The warning
    // is logged once across the two calls.
    Obj->ProcessEvent(Vanish, &P, &Result);
    Obj->ProcessEvent(Vanish, &P);
    EXPECT_EQ(P.ReturnValue, 0);
    EXPECT_EQ(Result, 0);
    EXPECT_EQ(CountLogLines(TEXT("native function TestPkg.TestNatives.Vanish is not bound")), 1);
}

// ---- Script classes written in C++ --------------------------------------------------------

// The C++ side of the test script classes: records what the script bodies did.
class UCoreTestScript : public UObject {
    // Registers the class in the CoreTests package; IMPLEMENT_CLASS at the end of the file
    // supplies the rest.
    DECLARE_CLASS(UCoreTestScript, UObject, 0, CoreTests)
public:
    UCoreTestScript() = default;
    ~UCoreTestScript() override { ConditionalDestroy(); }
    // Clicked, Clicks, Depth, EventValues and EventText are written only by the script bodies, so
    // tests read them to see what ran.
    FString Clicked;
    INT Clicks;
    INT Depth;
    TArray<INT> EventValues;
    FString EventText;
};

// FClickParms, FAddParms and FOnEventParms mirror the parameter blocks of the script functions
// declared in LoadTestScripts.
struct FClickParms {
    FString Name;
};
struct FAddParms {
    INT A, B;
    INT ReturnValue;
};
struct FOnEventParms {
    BYTE Id;
    UParamStack* Stack;
};

// Builds ScriptBase on the C++ class UCoreTestScript, declaring a bodiless OnClickButton event
// plus Add and Recurse. It then builds LoginScript under ScriptBase with bodies for OnClickButton
// and OnEvent.
void LoadTestScripts(UPackage* Package) {
    const TCHAR* Pkg = Package->GetName();
    UClass* Base = new UClass(TEXT("ScriptBase"), Pkg, UCoreTestScript::StaticClass(), sizeof(UCoreTestScript), nullptr);
    // Declared on the base without a body, as the engine's script base class declares its events.
    DeclareScriptFunction(Base, TEXT("OnClickButton"), FUNC_Event, {ScriptParam<FString>(TEXT("Name"), ST_String)});
    DeclareScriptFunction(Base, TEXT("Add"), 0,
                          {ScriptParam<INT>(TEXT("A"), ST_Int), ScriptParam<INT>(TEXT("B"), ST_Int),
                           ScriptParam<INT>(TEXT("ReturnValue"), ST_Int, CPF_ReturnParm)},
                          [](UObject* Self, FFrame& Stack, void* Result) {
                              P_GET_INT(A);
                              P_GET_INT(B);
                              P_FINISH;
                              *(INT*)Result = A + B;
                          });
    // Recurse calls itself through ProcessEvent with no end of its own; only the virtual machine's
    // depth limit stops it.
    DeclareScriptFunction(Base, TEXT("Recurse"), 0, {},
                          [](UObject* Self, FFrame& Stack, void* Result) {
                              P_FINISH;
                              ((UCoreTestScript*)Self)->Depth++;
                              Self->ProcessEvent(Self->FindFunctionChecked(FName(TEXT("Recurse"))), nullptr);
                          });
    UClass* Login = new UClass(TEXT("LoginScript"), Pkg, Base, sizeof(UCoreTestScript), nullptr);
    DeclareScriptFunction(Login, TEXT("OnClickButton"), FUNC_Event, {ScriptParam<FString>(TEXT("Name"), ST_String)},
                          [](UObject* Self, FFrame& Stack, void* Result) {
                              P_GET_STR(Name);
                              P_FINISH;
                              ((UCoreTestScript*)Self)->Clicked = Name;
                              ((UCoreTestScript*)Self)->Clicks++;
                          });
    // OnEvent(byte Id, ParamStack Stack): reads the values through the stack's natives.
    DeclareScriptFunction(Login, TEXT("OnEvent"), FUNC_Event,
                          {ScriptParam<BYTE>(TEXT("Id"), ST_Byte), ScriptParam<UParamStack*>(TEXT("Stack"), ST_Object)},
                          [](UObject* Self, FFrame& Stack, void* Result) {
                              // OnEvent reads the stack in a fixed order: a count, that many ints,
                              // then a string. It appends Id last.
                              P_GET_BYTE(Id);
                              P_GET_OBJECT(UParamStack, Params);
                              P_FINISH;
                              UCoreTestScript* Me = (UCoreTestScript*)Self;
                              INT Count = 0, Value = 0;
                              FScriptCall(Params, TEXT("GetInt")).Invoke(&Count);
                              for (INT i = 0; i < Count; i++) {
                                  FScriptCall(Params, TEXT("GetInt")).Invoke(&Value);
                                  Me->EventValues.AddItem(Value);
                              }
                              FScriptCall(Params, TEXT("GetString")).Invoke(&Me->EventText);
                              Me->EventValues.AddItem(Id);
                          });
}

class FScriptClassTest : public FVelpaneTest {
protected:
    void SetUp() override {
        FVelpaneTest::SetUp();
        // Registers LoadTestScripts as the loader for TestScripts; TearDown unregisters it so each
        // test starts without the package.
        RegisterScriptPackage(TEXT("TestScripts"), &LoadTestScripts);
    }
    void TearDown() override {
        UnregisterScriptPackage(TEXT("TestScripts"));
        FVelpaneTest::TearDown();
    }
    UCoreTestScript* MakeScript(const TCHAR* ClassPath) {
        // Returns null when the class is not found, so callers can assert on it.
        UClass* C = UObject::StaticLoadClass(UCoreTestScript::StaticClass(), nullptr, ClassPath);
        return C ? (UCoreTestScript*)UObject::StaticConstructObject(C) : nullptr;
    }
};

TEST_F(FScriptClassTest, ProcessEventRunsTheMostDerivedScriptFunction) {
    UCoreTestScript* S = MakeScript(TEXT("TestScripts.LoginScript"));
    ASSERT_NE(S, nullptr);
    EXPECT_TRUE(IsScriptPackageLoaded(TEXT("TestScripts")));
    UClass* Base = UObject::StaticLoadClass(UObject::StaticClass(), nullptr, TEXT("TestScripts.ScriptBase"));
    ASSERT_NE(Base, nullptr);
    EXPECT_TRUE(S->IsA(Base));

    // The lookup finds the override; the base's declaration also runs the override.
    UFunction* Found = S->FindFunctionChecked(FName(TEXT("OnClickButton"), FNAME_Intrinsic));
    EXPECT_EQ(Found->GetOwnerClass(), S->GetClass());
    FClickParms Click{TEXT("OKButton")};
    S->ProcessEvent(Found, &Click);
    FClickParms Again{TEXT("CancelButton")};
    // Running ScriptBase's declaration also reaches the override, making 2 clicks, with
    // "CancelButton" recorded last.
    S->ProcessEvent(Base->FindOwnFunction(FName(TEXT("OnClickButton"))), &Again);
    EXPECT_EQ(S->Clicks, 2);
    EXPECT_TRUE(S->Clicked.ExactEquals(TEXT("CancelButton")));

    // An inherited function with a return value.
    FAddParms Add{2, 3, 0};
    S->ProcessEvent(S->FindFunctionChecked(FName(TEXT("Add"))), &Add);
    EXPECT_EQ(Add.ReturnValue, 5);

    // A base-class object has the declaration only: nothing runs.
    UCoreTestScript* Plain = MakeScript(TEXT("TestScripts.ScriptBase"));
    ASSERT_NE(Plain, nullptr);
    // A ScriptBase object has only the bodiless declaration, so its click count stays 0.
    Plain->ProcessEvent(Plain->FindFunctionChecked(FName(TEXT("OnClickButton"))), &Click);
    EXPECT_EQ(Plain->Clicks, 0);
    // A function of a class the object does not belong to is refused.
    Plain->ProcessEvent(Found, &Click);
    EXPECT_EQ(Plain->Clicks, 0);
    EXPECT_TRUE(appLogContains(TEXT("is not a LoginScript")));

    // FindFunctionChecked throws FAssertionFailed for a name no class declares.
    EXPECT_THROW(S->FindFunctionChecked(FName(TEXT("OnNothing"))), FAssertionFailed);
}

TEST_F(FScriptClassTest, RunawayRecursionIsStopped) {
    UCoreTestScript* S = MakeScript(TEXT("TestScripts.ScriptBase"));
    ASSERT_NE(S, nullptr);
    S->ProcessEvent(S->FindFunctionChecked(FName(TEXT("Recurse"))), nullptr);
    // The depth limit cuts the recursion somewhere between 10 and 1000 levels, and it is reported
    // once.
    EXPECT_GT(S->Depth, 10);
    EXPECT_LT(S->Depth, 1000);
    EXPECT_EQ(CountLogLines(TEXT("nested too deeply")), 1);
}

// ---- The parameter-stack object -----------------------------------------------------------

TEST_F(FScriptClassTest, ParamStackNativesReadTheBoundStack) {
    // The class is reached by its script path, and it must be the same object as the C++ class.
    UClass* C = UObject::StaticLoadClass(UObject::StaticClass(), nullptr, TEXT("Core.ParamStack"), nullptr, 0x4000000);
    ASSERT_EQ(C, UParamStack::StaticClass());
    UParamStack* Obj = (UParamStack*)UObject::StaticConstructObject(C);
    ASSERT_NE(Obj, nullptr);
    // A fresh object has no stack bound to it.
    EXPECT_EQ(Obj->GetParamStack(), nullptr);

    Q5ParamStack Stack(10);
    Stack.PushInt(-12);
    Stack.PushFloat(2.5f);
    Stack.PushString(TEXT("text"));
    Stack.PushInt64(1LL << 40);
    Obj->SetParamStack(&Stack);
    INT I = 0;
    FLOAT F = 0;
    FString S;
    SQWORD Q = 0;
    EXPECT_TRUE(FScriptCall(Obj, TEXT("GetInt")).Invoke(&I));
    EXPECT_TRUE(FScriptCall(Obj, TEXT("GetFloat")).Invoke(&F));
    EXPECT_TRUE(FScriptCall(Obj, TEXT("GetString")).Invoke(&S));
    EXPECT_TRUE(FScriptCall(Obj, TEXT("GetInt64")).Invoke(&Q));
    EXPECT_EQ(I, -12);
    EXPECT_EQ(F, 2.5f);
    EXPECT_TRUE(S.ExactEquals(TEXT("text")));
    EXPECT_EQ(Q, 1LL << 40);
    // Past the end: the stack refuses and the script gets 0.
    I = 5;
    // The fifth read runs past the 4 pushed values, so the script gets 0 and the bound stack
    // records the error.
    EXPECT_TRUE(FScriptCall(Obj, TEXT("GetInt")).Invoke(&I));
    EXPECT_EQ(I, 0);
    EXPECT_TRUE(Stack.IsError());

    // Unbound: the observable message (spelled as the engine spells it) and empty values.
    Obj->SetParamStack(nullptr);
    appClearLogHistory();
    I = 5;
    S = TEXT("x");
    EXPECT_TRUE(FScriptCall(Obj, TEXT("GetInt")).Invoke(&I));
    EXPECT_TRUE(FScriptCall(Obj, TEXT("GetString")).Invoke(&S));
    EXPECT_EQ(I, 0);
    EXPECT_TRUE(S.IsEmpty());
    // One warning is logged for each of the two calls.
    EXPECT_EQ(CountLogLines(TEXT("paramater stack not found")), 2);
    EXPECT_EQ(LogEventOf(TEXT("paramater stack not found")), NAME_ScriptWarning);
}

TEST_F(FScriptClassTest, ScriptEventReadsItsParametersFromAParamStack) {
    UCoreTestScript* S = MakeScript(TEXT("TestScripts.LoginScript"));
    ASSERT_NE(S, nullptr);
    // Rooted so that it survives while the event holds it. It is unrooted and destroyed
    // afterwards, and the collection frees at least it.
    UParamStack* Shared = ConstructObject<UParamStack>();
    Shared->AddToRoot();
    Q5ParamStack Stack(10);
    Stack.PushInt(2);
    Stack.PushInt(40);
    Stack.PushInt(41);
    Stack.PushString(TEXT("done"));
    Shared->SetParamStack(&Stack);

    FOnEventParms P{(BYTE)300, Shared};  // a byte id keeps its low 8 bits
    S->ProcessEvent(S->FindFunctionChecked(FName(TEXT("OnEvent"))), &P);
    // The stack lives on this function's frame, so it is unbound before the function returns.
    Shared->SetParamStack(nullptr);
    ASSERT_EQ(S->EventValues.Num(), 3);
    EXPECT_EQ(S->EventValues(0), 40);
    EXPECT_EQ(S->EventValues(1), 41);
    // The last value is Id: (BYTE)300 is 300 - 256 = 44.
    EXPECT_EQ(S->EventValues(2), 44);
    EXPECT_TRUE(S->EventText.ExactEquals(TEXT("done")));
    Shared->RemoveFromRoot();
    Shared->ConditionalDestroy();
    EXPECT_GE(UObject::CollectGarbage(), 1);
}

}  // namespace

// Provides the class registration declared by DECLARE_CLASS in UCoreTestScript.
IMPLEMENT_CLASS(UCoreTestScript)
