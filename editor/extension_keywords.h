/*
 * Holds space-separated lists of keywords in lowercase ASCII for the highlighter's keyword store.
 * addKeywords splits a list at single spaces and skips empty words. findKeyword compares a word
 * only after lowering it, so an entry with a capital letter is stored but never matched. The lists
 * carry no style of their own: each takes the one it is added with. Adjacent string literals join
 * with nothing between them, so every piece of a list except the last ends in a space; otherwise
 * its last word would fuse with the first word of the next piece.
 */
#pragma once
// Keywords beyond the keyword table, added after it: the mnemonics of the instruction families the
// codec reads that the table predates (AVX-512 with FP16, BF16 and its other extensions, opmask,
// XOP, FMA4, TBM, LWP, 3DNow!, PadLock, Key Locker, ENQCMD, PTWRITE, AVX-NE-CONVERT,
// AVX-VNNI-INT8, AVX-IFMA, RAO-INT, MPX and its registers), the 16-bit forms named with a W (pushfw,
// retw, jmpw), the compares named by their predicate (cmpltps, vcmpneq_oqpd, vpcmpnleud) and
// the registers zmm0-zmm7 and k0-k7, coloured as instructions, as MM0 and the table's other
// register names are.
// tests/x86 checks the list against the codec's table.
#include <string_view>

// Mostly alphabetical up to zmm7, then k0-k7 and further groups appended unsorted. Order does not
// affect a match, which goes by bucket and exact text, but within one bucket the earlier words
// take the slots first, and a word that arrives after its bucket is full is kept but never found.
// findKeyword returns the first match in slot order, and the table is added first, so a word
// already in the keyword table keeps the table's style; repeating it here changes nothing but uses
// up a slot. Entries must stay free of capitals and braces.
inline constexpr std::string_view extensionKeywords =
    "aesdec128kl aesdec256kl aesdecwide128kl aesdecwide256kl aesenc128kl aesenc256kl "
    "aesencwide128kl aesencwide256kl blcfill blci blcic blcmsk blcs blsfill blsic cmpeqpd "
    "cmpeqps cmpeqsd cmpeqss cmplepd cmpleps cmplesd cmpless cmpltpd cmpltps cmpltsd cmpltss "
    "cmpneqpd cmpneqps cmpneqsd cmpneqss cmpnlepd cmpnleps cmpnlesd cmpnless cmpnltpd cmpnltps "
    "cmpnltsd cmpnltss cmpordpd cmpordps cmpordsd cmpordss cmpunordpd cmpunordps cmpunordsd "
    "cmpunordss encodekey128 encodekey256 enqcmd enqcmds kaddb kaddd kaddq kaddw kandb kandd "
    "kandnb kandnd kandnq kandnw kandq kandw kmovb kmovd kmovq kmovw knotb knotd knotq knotw "
    "korb kord korq kortestb kortestd kortestq kortestw korw kshiftlb kshiftld kshiftlq kshiftlw "
    "kshiftrb kshiftrd kshiftrq kshiftrw ktestb ktestd ktestq ktestw kunpckbw kunpckdq kunpckwd "
    "kxnorb kxnord kxnorq kxnorw kxorb kxord kxorq kxorw llwpcb loadiwkey lwpins lwpval montmul "
    "pavgusb pclmulhqhqdq pclmulhqlqdq pclmullqhqdq pclmullqlqdq pf2id pf2iw pfacc pfadd pfcmpeq "
    "pfcmpge pfcmpgt pfmax pfmin pfmul pfnacc pfpnacc pfrcp pfrcpit1 pfrcpit2 pfrsqit1 pfrsqrt "
    "pfsub pfsubr pi2fd pi2fw pmulhrw pswapd ptwrite slwpcb t1mskc tzmsk v4fmaddps v4fmaddss "
    "v4fnmaddps v4fnmaddss vaddph vaddsh valignd valignq vbcstnebf162ps vbcstnesh2ps vblendmpd "
    "vblendmps vbroadcastf32x2 vbroadcastf32x4 vbroadcastf32x8 vbroadcastf64x2 vbroadcastf64x4 "
    "vbroadcasti32x2 vbroadcasti32x4 vbroadcasti32x8 vbroadcasti64x2 vbroadcasti64x4 vcmpeq_ospd "
    "vcmpeq_osph vcmpeq_osps vcmpeq_ossd vcmpeq_ossh vcmpeq_osss vcmpeq_uqpd vcmpeq_uqph "
    "vcmpeq_uqps vcmpeq_uqsd vcmpeq_uqsh vcmpeq_uqss vcmpeq_uspd vcmpeq_usph vcmpeq_usps "
    "vcmpeq_ussd vcmpeq_ussh vcmpeq_usss vcmpeqpd vcmpeqph vcmpeqps vcmpeqsd vcmpeqsh vcmpeqss "
    "vcmpfalse_ospd vcmpfalse_osph vcmpfalse_osps vcmpfalse_ossd vcmpfalse_ossh vcmpfalse_osss "
    "vcmpfalsepd vcmpfalseph vcmpfalseps vcmpfalsesd vcmpfalsesh vcmpfalsess vcmpge_oqpd "
    "vcmpge_oqph vcmpge_oqps vcmpge_oqsd vcmpge_oqsh vcmpge_oqss vcmpgepd vcmpgeph vcmpgeps "
    "vcmpgesd vcmpgesh vcmpgess vcmpgt_oqpd vcmpgt_oqph vcmpgt_oqps vcmpgt_oqsd vcmpgt_oqsh "
    "vcmpgt_oqss vcmpgtpd vcmpgtph vcmpgtps vcmpgtsd vcmpgtsh vcmpgtss vcmple_oqpd vcmple_oqph "
    "vcmple_oqps vcmple_oqsd vcmple_oqsh vcmple_oqss vcmplepd vcmpleph vcmpleps vcmplesd "
    "vcmplesh vcmpless vcmplt_oqpd vcmplt_oqph vcmplt_oqps vcmplt_oqsd vcmplt_oqsh vcmplt_oqss "
    "vcmpltpd vcmpltph vcmpltps vcmpltsd vcmpltsh vcmpltss vcmpneq_oqpd vcmpneq_oqph "
    "vcmpneq_oqps vcmpneq_oqsd vcmpneq_oqsh vcmpneq_oqss vcmpneq_ospd vcmpneq_osph vcmpneq_osps "
    "vcmpneq_ossd vcmpneq_ossh vcmpneq_osss vcmpneq_uspd vcmpneq_usph vcmpneq_usps vcmpneq_ussd "
    "vcmpneq_ussh vcmpneq_usss vcmpneqpd vcmpneqph vcmpneqps vcmpneqsd vcmpneqsh vcmpneqss "
    "vcmpnge_uqpd vcmpnge_uqph vcmpnge_uqps vcmpnge_uqsd vcmpnge_uqsh vcmpnge_uqss vcmpngepd "
    "vcmpngeph vcmpngeps vcmpngesd vcmpngesh vcmpngess vcmpngt_uqpd vcmpngt_uqph vcmpngt_uqps "
    "vcmpngt_uqsd vcmpngt_uqsh vcmpngt_uqss vcmpngtpd vcmpngtph vcmpngtps vcmpngtsd vcmpngtsh "
    "vcmpngtss vcmpnle_uqpd vcmpnle_uqph vcmpnle_uqps vcmpnle_uqsd vcmpnle_uqsh vcmpnle_uqss "
    "vcmpnlepd vcmpnleph vcmpnleps vcmpnlesd vcmpnlesh vcmpnless vcmpnlt_uqpd vcmpnlt_uqph "
    "vcmpnlt_uqps vcmpnlt_uqsd vcmpnlt_uqsh vcmpnlt_uqss vcmpnltpd vcmpnltph vcmpnltps vcmpnltsd "
    "vcmpnltsh vcmpnltss vcmpord_spd vcmpord_sph vcmpord_sps vcmpord_ssd vcmpord_ssh vcmpord_sss "
    "vcmpordpd vcmpordph vcmpordps vcmpordsd vcmpordsh vcmpordss vcmpph vcmpsh vcmptrue_uspd "
    "vcmptrue_usph vcmptrue_usps vcmptrue_ussd vcmptrue_ussh vcmptrue_usss vcmptruepd vcmptrueph "
    "vcmptrueps vcmptruesd vcmptruesh vcmptruess vcmpunord_spd vcmpunord_sph vcmpunord_sps "
    "vcmpunord_ssd vcmpunord_ssh vcmpunord_sss vcmpunordpd vcmpunordph vcmpunordps vcmpunordsd "
    "vcmpunordsh vcmpunordss vcomish vcompresspd vcompressps vcvtdq2ph vcvtne2ps2bf16 "
    "vcvtneebf162ps vcvtneeph2ps vcvtneobf162ps vcvtneoph2ps vcvtneps2bf16 vcvtpd2ph vcvtpd2qq "
    "vcvtpd2udq vcvtpd2uqq vcvtph2dq vcvtph2pd vcvtph2psx vcvtph2qq vcvtph2udq vcvtph2uqq "
    "vcvtph2uw vcvtph2w vcvtps2phx vcvtps2qq vcvtps2udq vcvtps2uqq vcvtqq2pd vcvtqq2ph vcvtqq2ps "
    "vcvtsd2sh vcvtsd2usi vcvtsh2sd vcvtsh2si vcvtsh2ss vcvtsh2usi vcvtsi2sh vcvtss2sh "
    "vcvtss2usi vcvttpd2qq vcvttpd2udq vcvttpd2uqq vcvttph2dq vcvttph2qq vcvttph2udq vcvttph2uqq "
    "vcvttph2uw vcvttph2w vcvttps2qq vcvttps2udq vcvttps2uqq vcvttsd2usi vcvttsh2si vcvttsh2usi "
    "vcvttss2usi vcvtudq2pd vcvtudq2ph vcvtudq2ps vcvtuqq2pd vcvtuqq2ph vcvtuqq2ps vcvtusi2sd "
    "vcvtusi2sh vcvtusi2ss vcvtuw2ph vcvtw2ph vdbpsadbw vdivph vdivsh vdpbf16ps vexp2pd vexp2ps "
    "vexpandpd vexpandps vextractf32x4 vextractf32x8 vextractf64x2 vextractf64x4 vextracti32x4 "
    "vextracti32x8 vextracti64x2 vextracti64x4 vfcmaddcph vfcmaddcsh vfcmulcph vfcmulcsh "
    "vfixupimmpd vfixupimmps vfixupimmsd vfixupimmss vfmadd132ph vfmadd132sh vfmadd213ph "
    "vfmadd213sh vfmadd231ph vfmadd231sh vfmaddcph vfmaddcsh vfmaddpd vfmaddps vfmaddsd vfmaddss "
    "vfmaddsub132ph vfmaddsub213ph vfmaddsub231ph vfmaddsubpd vfmaddsubps vfmsub132ph "
    "vfmsub132sh vfmsub213ph vfmsub213sh vfmsub231ph vfmsub231sh vfmsubadd132ph vfmsubadd213ph "
    "vfmsubadd231ph vfmsubaddpd vfmsubaddps vfmsubpd vfmsubps vfmsubsd vfmsubss vfmulcph "
    "vfmulcsh vfnmadd132ph vfnmadd132sh vfnmadd213ph vfnmadd213sh vfnmadd231ph vfnmadd231sh "
    "vfnmaddpd vfnmaddps vfnmaddsd vfnmaddss vfnmsub132ph vfnmsub132sh vfnmsub213ph vfnmsub213sh "
    "vfnmsub231ph vfnmsub231sh vfnmsubpd vfnmsubps vfnmsubsd vfnmsubss vfpclasspd vfpclassph "
    "vfpclassps vfpclasssd vfpclasssh vfpclassss vfrczpd vfrczps vfrczsd vfrczss vgatherpf0dpd "
    "vgatherpf0dps vgatherpf0qpd vgatherpf0qps vgatherpf1dpd vgatherpf1dps vgatherpf1qpd "
    "vgatherpf1qps vgetexppd vgetexpph vgetexpps vgetexpsd vgetexpsh vgetexpss vgetmantpd "
    "vgetmantph vgetmantps vgetmantsd vgetmantsh vgetmantss vinsertf32x4 vinsertf32x8 "
    "vinsertf64x2 vinsertf64x4 vinserti32x4 vinserti32x8 vinserti64x2 vinserti64x4 vldmxcsr "
    "vmaxph vmaxsh vminph vminsh vmovdqa32 vmovdqa64 vmovdqu16 vmovdqu32 vmovdqu64 vmovdqu8 "
    "vmovsh vmovw vmulph vmulsh vp2intersectd vp2intersectq vp4dpwssd vp4dpwssds vpabsq vpandd "
    "vpandnd vpandnq vpandq vpblendmb vpblendmd vpblendmq vpblendmw vpbroadcastmb2q "
    "vpbroadcastmw2d vpclmulhqhqdq vpclmulhqlqdq vpclmullqhqdq vpclmullqlqdq vpcmov vpcmpb "
    "vpcmpd vpcmpequb vpcmpequd vpcmpequq vpcmpequw vpcmpleb vpcmpled vpcmpleq vpcmpleub "
    "vpcmpleud vpcmpleuq vpcmpleuw vpcmplew vpcmpltb vpcmpltd vpcmpltq vpcmpltub vpcmpltud "
    "vpcmpltuq vpcmpltuw vpcmpltw vpcmpneqb vpcmpneqd vpcmpneqq vpcmpnequb vpcmpnequd vpcmpnequq "
    "vpcmpnequw vpcmpneqw vpcmpnleb vpcmpnled vpcmpnleq vpcmpnleub vpcmpnleud vpcmpnleuq "
    "vpcmpnleuw vpcmpnlew vpcmpnltb vpcmpnltd vpcmpnltq vpcmpnltub vpcmpnltud vpcmpnltuq "
    "vpcmpnltuw vpcmpnltw vpcmpq vpcmpub vpcmpud vpcmpuq vpcmpuw vpcmpw vpcomb vpcomd vpcomeqb "
    "vpcomeqd vpcomeqq vpcomequb vpcomequd vpcomequq vpcomequw vpcomeqw vpcomfalseb vpcomfalsed "
    "vpcomfalseq vpcomfalseub vpcomfalseud vpcomfalseuq vpcomfalseuw vpcomfalsew vpcomgeb "
    "vpcomged vpcomgeq vpcomgeub vpcomgeud vpcomgeuq vpcomgeuw vpcomgew vpcomgtb vpcomgtd "
    "vpcomgtq vpcomgtub vpcomgtud vpcomgtuq vpcomgtuw vpcomgtw vpcomleb vpcomled vpcomleq "
    "vpcomleub vpcomleud vpcomleuq vpcomleuw vpcomlew vpcomltb vpcomltd vpcomltq vpcomltub "
    "vpcomltud vpcomltuq vpcomltuw vpcomltw vpcomneqb vpcomneqd vpcomneqq vpcomnequb vpcomnequd "
    "vpcomnequq vpcomnequw vpcomneqw vpcompressb vpcompressd vpcompressq vpcompressw vpcomq "
    "vpcomtrueb vpcomtrued vpcomtrueq vpcomtrueub vpcomtrueud vpcomtrueuq vpcomtrueuw vpcomtruew "
    "vpcomub vpcomud vpcomuq vpcomuw vpcomw vpconflictd vpconflictq vpdpbssd vpdpbssds vpdpbsud "
    "vpdpbsuds vpdpbuud vpdpbuuds vpermb vpermi2b vpermi2d vpermi2pd vpermi2ps vpermi2q vpermi2w "
    "vpermil2pd vpermil2ps vpermt2b vpermt2d vpermt2pd vpermt2ps vpermt2q vpermt2w vpermw "
    "vpexpandb vpexpandd vpexpandq vpexpandw vphaddbd vphaddbq vphaddbw vphadddq vphaddubd "
    "vphaddubq vphaddubw vphaddudq vphadduwd vphadduwq vphaddwd vphaddwq vphsubbw vphsubdq "
    "vphsubwd vplzcntd vplzcntq vpmacsdd vpmacsdqh vpmacsdql vpmacssdd vpmacssdqh vpmacssdql "
    "vpmacsswd vpmacssww vpmacswd vpmacsww vpmadcsswd vpmadcswd vpmadd52huq vpmadd52luq vpmaxsq "
    "vpmaxuq vpminsq vpminuq vpmovb2m vpmovd2m vpmovdb vpmovdw vpmovm2b vpmovm2d vpmovm2q "
    "vpmovm2w vpmovq2m vpmovqb vpmovqd vpmovqw vpmovsdb vpmovsdw vpmovsqb vpmovsqd vpmovsqw "
    "vpmovswb vpmovusdb vpmovusdw vpmovusqb vpmovusqd vpmovusqw vpmovuswb vpmovw2m vpmovwb "
    "vpmullq vpmultishiftqb vpopcntb vpopcntd vpopcntq vpopcntw vpord vporq vpperm vprold vprolq "
    "vprolvd vprolvq vprord vprorq vprorvd vprorvq vprotb vprotd vprotq vprotw vpscatterdd "
    "vpscatterdq vpscatterqd vpscatterqq vpshab vpshad vpshaq vpshaw vpshlb vpshld vpshldd "
    "vpshldq vpshldvd vpshldvq vpshldvw vpshldw vpshlq vpshlw vpshrdd vpshrdq vpshrdvd vpshrdvq "
    "vpshrdvw vpshrdw vpshufbitqmb vpsllvw vpsraq vpsravq vpsravw vpsrlvw vpternlogd vpternlogq "
    "vptestmb vptestmd vptestmq vptestmw vptestnmb vptestnmd vptestnmq vptestnmw vpxord vpxorq "
    "vrangepd vrangeps vrangesd vrangess vrcp14pd vrcp14ps vrcp14sd vrcp14ss vrcp28pd vrcp28ps "
    "vrcp28sd vrcp28ss vrcpph vrcpsh vreducepd vreduceph vreduceps vreducesd vreducesh vreducess "
    "vrndscalepd vrndscaleph vrndscaleps vrndscalesd vrndscalesh vrndscaless vrsqrt14pd "
    "vrsqrt14ps vrsqrt14sd vrsqrt14ss vrsqrt28pd vrsqrt28ps vrsqrt28sd vrsqrt28ss vrsqrtph "
    "vrsqrtsh vscalefpd vscalefph vscalefps vscalefsd vscalefsh vscalefss vscatterdpd "
    "vscatterdps vscatterpf0dpd vscatterpf0dps vscatterpf0qpd vscatterpf0qps vscatterpf1dpd "
    "vscatterpf1dps vscatterpf1qpd vscatterpf1qps vscatterqpd vscatterqps vshuff32x4 vshuff64x2 "
    "vshufi32x4 vshufi64x2 vsqrtph vsqrtsh vstmxcsr vsubph vsubsh vucomish xcryptcbc xcryptcfb "
    "xcryptctr xcryptecb xcryptofb xsha1 xsha256 xstore zmm0 zmm1 zmm2 zmm3 zmm4 zmm5 zmm6 zmm7 "
    "k0 k1 k2 k3 k4 k5 k6 k7 "
    "iretw popaw popfw pushaw pushfw pushw popw retw retfw enterw leavew lgdtw lgdtd sgdtw sgdtd "
    "lidtw lidtd sidtw sidtd bndcl bndcn bndcu bndldx bndmk bndmov bndstx bnd0 bnd1 bnd2 bnd3 "
    "wbnoinvd aadd aand aor axor jmpw callw fnstenvw fldenvw fnsavew frstorw";

// The words a listing line puts before an instruction to name its very encoding: the prefix words
// and EIZ, which the codec reads as a prefix and an index (tests/x86 checks them with the list
// above), and the words in braces ({store}, {disp32} ...), coloured inside their braces.
inline constexpr std::string_view encodingKeywords = "addr16 bnd data16 eiz notrack xacquire xrelease";
// Written here without their braces. Lookup compares bare words and does not see braces, so if
// these are registered through addKeywords, a word such as load or store standing alone anywhere
// on a line matches too, not only inside braces. None of them repeats a word of encodingKeywords,
// so each takes its own slot and style.
inline constexpr std::string_view bracedEncodingKeywords =
    "load store disp8 disp16 disp32 imm16 imm32 vex vex2 vex3 evex vexw1 vexl1 vexl2";

// The registers of 64-bit code. Its general registers of 64 and 32 bits and RIP take the register
// colour, as EAX and EIP do; the narrower ones and the vector registers take the instruction
// colour, as AX, AL and MM0 of the keyword table do (with XMM0-7 and YMM0-7, which 32-bit code has
// too, so that one family is coloured alike).
inline constexpr std::string_view longModeRegisterNames =
    "rax rcx rdx rbx rsp rbp rsi rdi r8 r9 r10 r11 r12 r13 r14 r15 r8d r9d r10d r11d r12d "
    "r13d r14d r15d rip";
// Holds only zmm8-zmm31, since zmm0-zmm7 are already in extensionKeywords, but xmm0-xmm31 and
// ymm0-ymm31 in full. The list is grouped by family and not sorted, which lookup does not need.
// findKeyword returns the first match, so any word here that an earlier list already holds would
// keep the earlier list's style.
inline constexpr std::string_view vectorAndNarrowRegisterNames =
    "r8w r9w r10w r11w r12w r13w r14w r15w r8b r9b r10b r11b r12b r13b r14b r15b spl bpl sil "
    "dil xmm0 xmm1 xmm2 xmm3 xmm4 xmm5 xmm6 xmm7 xmm8 xmm9 xmm10 xmm11 xmm12 xmm13 xmm14 "
    "xmm15 xmm16 xmm17 xmm18 xmm19 xmm20 xmm21 xmm22 xmm23 xmm24 xmm25 xmm26 xmm27 xmm28 "
    "xmm29 xmm30 xmm31 ymm0 ymm1 ymm2 ymm3 ymm4 ymm5 ymm6 ymm7 ymm8 ymm9 ymm10 ymm11 ymm12 "
    "ymm13 ymm14 ymm15 ymm16 ymm17 ymm18 ymm19 ymm20 ymm21 ymm22 ymm23 ymm24 ymm25 ymm26 "
    "ymm27 ymm28 ymm29 ymm30 ymm31 zmm8 zmm9 zmm10 zmm11 zmm12 zmm13 zmm14 zmm15 zmm16 zmm17 "
    "zmm18 zmm19 zmm20 zmm21 zmm22 zmm23 zmm24 zmm25 zmm26 zmm27 zmm28 zmm29 zmm30 zmm31";
