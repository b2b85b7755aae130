/*
 * Holds the highlighter's two keyword sources as compile-time string views. registerNames is one
 * space-separated string of the eight 32-bit general registers and EIP. keywordTable is a fixed
 * array whose groups follow one another as the comments inside it mark them. Both are inline
 * constexpr, so every file that includes this header shares one definition. Nothing here is sorted
 * or made unique, and no entry is changed at compile time; any folding of case happens where the
 * lists are read.
 */
#pragma once
// The keyword lists the highlighter is filled with at start-up: the register names, coloured as
// registers, and the table of instructions, directives, operators, predefined symbols and other
// register names, coloured as instructions. The table is kept as it has always been, repeats and
// capitals included: the start-up lower-cases it, and the first of two equal keywords wins.
#include <array>
#include <string_view>

// The names are in lower case and separated by single spaces. The table's group of capitals holds
// each of them again, from EAX to EIP, and once lower-cased those entries are equal keywords.
inline constexpr std::string_view registerNames = "eax ecx edx ebx esp ebp esi edi eip";

// With fewer initialisers than 777, the remaining entries would be empty string views; with more,
// the array does not compile. call, mov, push, pop, retn, ret and leave appear both among the
// common instructions and among the integer instructions. and, or, not, xor, shl and shr appear
// both among the operators and among the integer instructions. rdtsc and rsm appear three times.
// Entries such as "byte ptr" hold a space and "ST(0)" holds parentheses, so a keyword is not
// always a single word.
inline constexpr std::array<std::string_view, 777> keywordTable = {
    // a few common instructions
    "call", "mov", "push", "pop", "retn", "ret", "leave",
    // the dollar sign and directives that begin with a percent sign
    "$", "%bin", "%conds", "%cref", "%crefall", "%crefuref", "%ctls", "%depth", "%linum", "%list",
    "%macs", "%newpage", "%noconds", "%nocref", "%noctls", "%noincl", "%nolist", "%nomacs",
    "%nosyms", "%notrunc", "%out", "%pagesize", "%pcnt", "%poplctl", "%pushlctl", "%subttl",
    "%syms", "%tabsize", "%text", "%title", "%trunc",
    // directives that begin with a full stop
    ".186", ".286", ".286p", ".287", ".386", ".386p", ".387", ".8086", ".8087", ".alpha", ".code",
    ".const", ".cref", ".data", ".data?", ".err", ".err1", ".err2", ".errb", ".errdef", ".errdif",
    ".errdifi", ".erre", ".erridn", ".erridni", ".errnb", ".errndef", ".errnz", ".fardata",
    ".fardata?", ".lall", ".lfcond", ".list", ".model", ".public", ".radix", ".sall", ".seq",
    ".sfcond", ".stack", ".tfcond", ".type", ".xall", ".xcref", ".xlist",
    // symbols that begin with two question marks
    "??date", "??filename", "??time", "??version",
    // symbols that begin with an at sign
    "@code", "@codesize", "@cpu", "@curseg", "@data", "@datasize", "@fardata", "@fardata?",
    "@filename", "@model", "@startup", "@wordsize",
    // directives, operators and type names
    "align", "and", "arg", "assume", "byte", "byte ptr", "catstr", "codeptr", "codeseg", "comm",
    "comment", "const", "dataptr", "dataseg", "db", "dd", "df", "dosseg", "dq", "dt", "dup", "dw",
    "dword", "dword ptr", "else", "elseif", "elseif1", "elseif2", "elseifb", "elseifdef",
    "elseifdif", "elseifdifi", "elseife", "elseifidn", "elseifidni", "elseifnb", "elseifndef",
    "emul", "end", "endif", "endm", "endp", "ends", "eq", "equ", "err", "errif", "errif1", "errif2",
    "errifb", "errifdef", "errifdif", "errifdifi", "errife", "errifidn", "errifidni", "errifnb",
    "errifndef", "even", "evendata", "exitm", "extrn", "far", "far ptr", "fword", "fword ptr", "ge",
    "global", "group", "gt", "high", "ideal", "if", "if1", "if2", "ifb", "ifdef", "ifdif", "ifdifi",
    "ife", "ifidn", "ifidni", "ifnb", "ifndef", "include", "includelib", "instr", "irp", "irpc",
    "jumps", "label", "large", "le", "length", "local", "low", "lt", "macro", "mask", "masm",
    "masm51", "mod", "multerrs", "name", "ne", "near", "near ptr", "noemul", "nojumps", "nolocals",
    "nomasm51", "not", "nowarn", "offset", "or", "org", "p186", "p286", "p286n", "p287", "p386",
    "p386n", "p387", "p8086", "p8087", "page", "pno87", "proc", "ptr", "public", "purge", "pword",
    "pword ptr", "quirks", "qword", "qword ptr", "record", "rept", "seg", "segment", "shl", "short",
    "shr", "size", "sizestr", "small", "stack", "struc", "substr", "subttl", "symtype", "tbyte",
    "tbyte ptr", "this", "title", "type", "udataseg", "ufardata", "union", "unknown", "uses",
    "width", "word", "word ptr", "xor",
    // register names in capitals
    "AH", "AL", "BH", "BL", "CH", "CL", "DH", "DL", "AX", "BP", "BX", "CS", "CX", "DI", "DS", "DX",
    "ES", "IP", "SI", "SP", "SS", "EAX", "EBP", "EBX", "ECX", "EDI", "EDX", "EIP", "ESI", "ESP",
    "FS", "GS", "ST", "ST(0)", "ST(1)", "ST(2)", "ST(3)", "ST(4)", "ST(5)", "ST(6)", "ST(7)", "MM0",
    "MM1", "MM2", "MM3", "MM4", "MM5", "MM6", "MM7", "TR", "CR0", "CR2", "CR3", "CR4", "DR0", "DR1",
    "DR2", "DR3", "DR4", "DR5", "DR6", "DR7", "GDTR", "IDTR", "LDTR", "TR6", "TR7", "TR3", "TR4",
    "TR5", "TR1", "TR2", "TR8", "TR9", "TR10", "TR11", "TR12",
    // integer instructions
    "aaa", "aad", "aam", "aas", "adc", "add", "and", "arpl", "bound", "call", "cbw", "clc", "cld",
    "cli", "clts", "cmc", "cmp", "cmps", "cmpsb", "cmpsd", "cmpsw", "cwd", "daa", "das", "dec",
    "div", "enter", "esc", "hlt", "idiv", "imul", "in", "inc", "ins", "insb", "insd", "insw", "int",
    "into", "iret", "iretd", "ja", "jae", "jb", "jbe", "jc", "jcxz", "je", "jecxz", "jg", "jge",
    "jl", "jle", "jmp", "jna", "jnae", "jnb", "jnbe", "jnc", "jne", "jng", "jnge", "jnl", "jnle",
    "jno", "jnp", "jns", "jnz", "jo", "jpe", "jpo", "js", "jz", "lahf", "lar", "lds", "lea",
    "leave", "les", "lgdt", "lidt", "lldt", "lmsw", "lock", "lods", "lodsb", "lodsd", "lodsw",
    "loop", "loope", "loopne", "loopnz", "loopz", "lsl", "lss", "ltr", "mov", "movs", "movsb",
    "movsd", "movsw", "mul", "neg", "nop", "not", "or", "out", "outs", "outsb", "outsd", "outsw",
    "pop", "popa", "popad", "popf", "popfd", "push", "pusha", "pushad", "pushf", "pushfd", "rcl",
    "rcr", "rep", "repe", "repne", "repnz", "repz", "ret", "retf", "retn", "rol", "ror", "sahf",
    "sal", "sar", "sbb", "scas", "scasb", "scasd", "scasw", "seta", "setae", "setb", "setbe",
    "setc", "sete", "setg", "setge", "setl", "setle", "setna", "setnae", "setnb", "setnbe", "setnc",
    "setne", "setng", "setnge", "setnl", "setnle", "setno", "setnp", "setns", "setnz", "seto",
    "setp", "setpe", "setpo", "sets", "setz", "sgdt", "shl", "shr", "sidt", "sldt", "smsw", "stc",
    "std", "sti", "stos", "stosb", "stosd", "stosw", "str", "sub", "test", "verr", "verw", "wait",
    "xchg", "xlat", "xlatb", "xor",
    // floating-point instructions
    "f2xm1", "fabs", "fadd", "faddp", "fbld", "fbstp", "fchs", "fclex", "fcom", "fcomp", "fcompp",
    "fcos", "fdecstp", "fdisi", "fdiv", "fdivp", "fdivr", "fdivrp", "feni", "ffree", "fiadd",
    "ficom", "ficomp", "fidiv", "fidivr", "fild", "fimul", "fincstp", "finit", "fist", "fistp",
    "fisub", "fisubr", "fld", "fld1", "fldcw", "fldenv", "fldl2e", "fldl2t", "fldlg2", "fldln2",
    "fldpi", "fldz", "fmul", "fmulp", "fnclex", "fndisi", "fneni", "fninit", "fnop", "fnsave",
    "fnstcw", "fnstenv", "fnstsw", "fpatan", "fprem", "fprem1", "fptan", "frint2", "frndint",
    "frstor", "frstpm", "fsave", "fscale", "fsetpm", "fsin", "fsincos", "fsqrt", "fst", "fstcw",
    "fstenv", "fstp", "fstsw", "fsub", "fsubp", "fsubr", "fsubrp", "ftst", "fucom", "fucomp",
    "fucompp", "fwait", "fxam", "fxch", "fxtract", "fyl2x", "fyl2xp1",
    // instructions of later processors
    "bsf", "bsr", "bt", "btc", "btr", "bts", "cdq", "cwde", "lfs", "lgs", "movsx", "movzx", "shld",
    "shrd", "bswap", "cmpxchg", "cpuid", "invd", "invlpg", "wbinvd", "xadd", "cmpxchg8b", "rdmsr",
    "rdtsc", "rsm", "wrmsr", "cmov", "fcmov", "fcomi", "rdpmc", "emms", "movd",
    // MMX instructions
    "movq", "packssdw", "packsswb", "paddb", "paddd", "paddsb", "paddsw", "paddusb", "paddusw",
    "paddw", "pand", "pandn", "pcmpeqb", "pcmpeqd", "pcmpeqw", "pcmpgtb", "pcmpgtd", "pcmpgtw",
    "pmaddwd", "pmulhw", "pmullw", "por", "psrad", "psraw", "psrld", "psrlq", "psrlw", "pssld",
    "psslq", "psslw", "psubb", "psubd", "psubsb", "psubsw", "psubusb", "psubusw", "psubw",
    "punpckhbw", "punpckhdq", "punpckhwd", "punpcklbw", "punpckldq", "punpcklwd", "pxor",
    // undocumented instructions, the same ten twice
    "icebp", "loadall", "rdtsc", "rsm", "salc", "saveall", "setalc", "smi", "smsd", "umov", "icebp",
    "loadall", "rdtsc", "rsm", "salc", "saveall", "setalc", "smi", "smsd", "umov",
    // preprocessor directives that begin with a percent sign
    "%macro", "%endmacro", "%endm", "%include", "%if", "%else", "%endif", "%elif", "%ifdef",
    "%ifndef", "%ifctx", "%ifnctx", "%ifidn", "%ifidni", "%ifid", "%ifnum", "%ifstr", "%ifnstr",
    "%ifnnum", "%ifnid", "%elifnid", "%elifnstr", "%elifnnum", "%elifstr", "%elifid", "%elifnum",
    "%error", "%rep", "%repl", "%assign", "%endrep", "%push", "%pop",
    // further directives and predefined symbols
    "incbin", "times", "resb", "resw", "resd", "resq", "rest", "__NASM_MAJOR__", "__NASM_MINOR__",
    "__FILE__", "__LINE__", "__NASMDEFSEG", "__SECT__", "struc", "endstruc", "at", "istruc", "iend",
    "alignb", "bits", "section", "absolute", "extern", "common", "import", "export",
};
