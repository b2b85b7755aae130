#pragma once
// Keywords beyond the keyword table, added after it: the mnemonics of the instruction families the
// codec reads that the table predates (AVX-512 with FP16, BF16 and its other extensions, opmask,
// XOP, FMA4, TBM, LWP, 3DNow!, PadLock, Key Locker, ENQCMD, PTWRITE) and the registers zmm0-zmm7
// and k0-k7, coloured as instructions, as MM0 and the table's other register names are.
// tests/x86 checks the list against the codec's table.
#include <string_view>

inline constexpr std::string_view extensionKeywords =
    "aesdec128kl aesdec256kl aesdecwide128kl aesdecwide256kl aesenc128kl aesenc256kl "
    "aesencwide128kl aesencwide256kl blcfill blci blcic blcmsk blcs blsfill blsic encodekey128 "
    "encodekey256 enqcmd enqcmds kaddb kaddd kaddq kaddw kandb kandd kandnb kandnd kandnq kandnw "
    "kandq kandw kmovb kmovd kmovq kmovw knotb knotd knotq knotw korb kord korq kortestb "
    "kortestd kortestq kortestw korw kshiftlb kshiftld kshiftlq kshiftlw kshiftrb kshiftrd "
    "kshiftrq kshiftrw ktestb ktestd ktestq ktestw kunpckbw kunpckdq kunpckwd kxnorb kxnord "
    "kxnorq kxnorw kxorb kxord kxorq kxorw llwpcb loadiwkey lwpins lwpval montmul pavgusb pf2id "
    "pf2iw pfacc pfadd pfcmpeq pfcmpge pfcmpgt pfmax pfmin pfmul pfnacc pfpnacc pfrcp pfrcpit1 "
    "pfrcpit2 pfrsqit1 pfrsqrt pfsub pfsubr pi2fd pi2fw pmulhrw pswapd ptwrite slwpcb t1mskc "
    "tzmsk v4fmaddps v4fmaddss v4fnmaddps v4fnmaddss vaddph vaddsh valignd valignq vblendmpd "
    "vblendmps vbroadcastf32x2 vbroadcastf32x4 vbroadcastf32x8 vbroadcastf64x2 vbroadcastf64x4 "
    "vbroadcasti32x2 vbroadcasti32x4 vbroadcasti32x8 vbroadcasti64x2 vbroadcasti64x4 vcmpph "
    "vcmpsh vcomish vcompresspd vcompressps vcvtdq2ph vcvtne2ps2bf16 vcvtneps2bf16 vcvtpd2ph "
    "vcvtpd2qq vcvtpd2udq vcvtpd2uqq vcvtph2dq vcvtph2pd vcvtph2psx vcvtph2qq vcvtph2udq "
    "vcvtph2uqq vcvtph2uw vcvtph2w vcvtps2phx vcvtps2qq vcvtps2udq vcvtps2uqq vcvtqq2pd "
    "vcvtqq2ph vcvtqq2ps vcvtsd2sh vcvtsd2usi vcvtsh2sd vcvtsh2si vcvtsh2ss vcvtsh2usi vcvtsi2sh "
    "vcvtss2sh vcvtss2usi vcvttpd2qq vcvttpd2udq vcvttpd2uqq vcvttph2dq vcvttph2qq vcvttph2udq "
    "vcvttph2uqq vcvttph2uw vcvttph2w vcvttps2qq vcvttps2udq vcvttps2uqq vcvttsd2usi vcvttsh2si "
    "vcvttsh2usi vcvttss2usi vcvtudq2pd vcvtudq2ph vcvtudq2ps vcvtuqq2pd vcvtuqq2ph vcvtuqq2ps "
    "vcvtusi2sd vcvtusi2sh vcvtusi2ss vcvtuw2ph vcvtw2ph vdbpsadbw vdivph vdivsh vdpbf16ps "
    "vexp2pd vexp2ps vexpandpd vexpandps vextractf32x4 vextractf32x8 vextractf64x2 vextractf64x4 "
    "vextracti32x4 vextracti32x8 vextracti64x2 vextracti64x4 vfcmaddcph vfcmaddcsh vfcmulcph "
    "vfcmulcsh vfixupimmpd vfixupimmps vfixupimmsd vfixupimmss vfmadd132ph vfmadd132sh "
    "vfmadd213ph vfmadd213sh vfmadd231ph vfmadd231sh vfmaddcph vfmaddcsh vfmaddpd vfmaddps "
    "vfmaddsd vfmaddss vfmaddsub132ph vfmaddsub213ph vfmaddsub231ph vfmaddsubpd vfmaddsubps "
    "vfmsub132ph vfmsub132sh vfmsub213ph vfmsub213sh vfmsub231ph vfmsub231sh vfmsubadd132ph "
    "vfmsubadd213ph vfmsubadd231ph vfmsubaddpd vfmsubaddps vfmsubpd vfmsubps vfmsubsd vfmsubss "
    "vfmulcph vfmulcsh vfnmadd132ph vfnmadd132sh vfnmadd213ph vfnmadd213sh vfnmadd231ph "
    "vfnmadd231sh vfnmaddpd vfnmaddps vfnmaddsd vfnmaddss vfnmsub132ph vfnmsub132sh vfnmsub213ph "
    "vfnmsub213sh vfnmsub231ph vfnmsub231sh vfnmsubpd vfnmsubps vfnmsubsd vfnmsubss vfpclasspd "
    "vfpclassph vfpclassps vfpclasssd vfpclasssh vfpclassss vfrczpd vfrczps vfrczsd vfrczss "
    "vgetexppd vgetexpph vgetexpps vgetexpsd vgetexpsh vgetexpss vgetmantpd vgetmantph "
    "vgetmantps vgetmantsd vgetmantsh vgetmantss vinsertf32x4 vinsertf32x8 vinsertf64x2 "
    "vinsertf64x4 vinserti32x4 vinserti32x8 vinserti64x2 vinserti64x4 vmaxph vmaxsh vminph "
    "vminsh vmovdqa32 vmovdqa64 vmovdqu16 vmovdqu32 vmovdqu64 vmovdqu8 vmovsh vmovw vmulph "
    "vmulsh vp2intersectd vp2intersectq vp4dpwssd vp4dpwssds vpabsq vpandd vpandnd vpandnq "
    "vpandq vpblendmb vpblendmd vpblendmq vpblendmw vpbroadcastmb2q vpbroadcastmw2d vpcmov "
    "vpcmpb vpcmpd vpcmpq vpcmpub vpcmpud vpcmpuq vpcmpuw vpcmpw vpcomb vpcomd vpcompressb "
    "vpcompressd vpcompressq vpcompressw vpcomq vpcomub vpcomud vpcomuq vpcomuw vpcomw "
    "vpconflictd vpconflictq vpermb vpermi2b vpermi2d vpermi2pd vpermi2ps vpermi2q vpermi2w "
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
    "vscatterdps vscatterqpd vscatterqps vshuff32x4 vshuff64x2 vshufi32x4 vshufi64x2 vsqrtph "
    "vsqrtsh vsubph vsubsh vucomish xcryptcbc xcryptcfb xcryptctr xcryptecb xcryptofb xsha1 "
    "xsha256 xstore zmm0 zmm1 zmm2 zmm3 zmm4 zmm5 zmm6 zmm7 k0 k1 k2 k3 k4 k5 k6 k7";

// The words a listing line puts before an instruction to name its very encoding: the prefix words
// and EIZ, which the codec reads as a prefix and an index (tests/x86 checks them with the list
// above), and the words in braces ({store}, {disp32} ...), coloured inside their braces.
inline constexpr std::string_view encodingKeywords = "addr16 bnd data16 eiz xacquire xrelease";
inline constexpr std::string_view bracedEncodingKeywords =
    "load store disp8 disp16 disp32 imm16 imm32 vex vex2 vex3 evex vexw1";
