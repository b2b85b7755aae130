#pragma once
// Keywords beyond the keyword table, added after it: the mnemonics of the instruction families the
// codec reads that the table predates (AVX-512, opmask, XOP, FMA4, TBM, LWP, 3DNow!, PadLock) and
// the registers zmm0-zmm7 and k0-k7, coloured as instructions, as MM0 and the table's other
// register names are. tests/x86 checks the list against the codec's table.
#include <string_view>

inline constexpr std::string_view extensionKeywords =
    "blcfill blci blcic blcmsk blcs blsfill blsic kaddb kaddd kaddq kaddw kandb kandd kandnb "
    "kandnd kandnq kandnw kandq kandw kmovb kmovd kmovq kmovw knotb knotd knotq knotw korb kord "
    "korq kortestb kortestd kortestq kortestw korw kshiftlb kshiftld kshiftlq kshiftlw kshiftrb "
    "kshiftrd kshiftrq kshiftrw ktestb ktestd ktestq ktestw kunpckbw kunpckdq kunpckwd kxnorb "
    "kxnord kxnorq kxnorw kxorb kxord kxorq kxorw llwpcb lwpins lwpval montmul pavgusb pf2id "
    "pf2iw pfacc pfadd pfcmpeq pfcmpge pfcmpgt pfmax pfmin pfmul pfnacc pfpnacc pfrcp pfrcpit1 "
    "pfrcpit2 pfrsqit1 pfrsqrt pfsub pfsubr pi2fd pi2fw pmulhrw pswapd slwpcb t1mskc tzmsk "
    "valignd valignq vextractf32x4 vextractf32x8 vextractf64x2 vextractf64x4 vextracti32x4 "
    "vextracti32x8 vextracti64x2 vextracti64x4 vfmaddpd vfmaddps vfmaddsd vfmaddss vfmaddsubpd "
    "vfmaddsubps vfmsubaddpd vfmsubaddps vfmsubpd vfmsubps vfmsubsd vfmsubss vfnmaddpd vfnmaddps "
    "vfnmaddsd vfnmaddss vfnmsubpd vfnmsubps vfnmsubsd vfnmsubss vfrczpd vfrczps vfrczsd vfrczss "
    "vmovdqa32 vmovdqa64 vmovdqu16 vmovdqu32 vmovdqu64 vmovdqu8 vpandd vpandnd vpandnq vpandq "
    "vpcmov vpcmpd vpcmpq vpcmpud vpcmpuq vpcomb vpcomd vpcomq vpcomub vpcomud vpcomuq vpcomuw "
    "vpcomw vphaddbd vphaddbq vphaddbw vphadddq vphaddubd vphaddubq vphaddubw vphaddudq vphadduwd "
    "vphadduwq vphaddwd vphaddwq vphsubbw vphsubdq vphsubwd vpmacsdd vpmacsdqh vpmacsdql "
    "vpmacssdd vpmacssdqh vpmacssdql vpmacsswd vpmacssww vpmacswd vpmacsww vpmadcsswd vpmadcswd "
    "vpmullq vpord vporq vpperm vprotb vprotd vprotq vprotw vpshab vpshad vpshaq vpshaw vpshlb "
    "vpshld vpshlq vpshlw vpsraq vpternlogd vpternlogq vpxord vpxorq xcryptcbc xcryptcfb "
    "xcryptctr xcryptecb xcryptofb xsha1 xsha256 xstore zmm0 zmm1 zmm2 zmm3 zmm4 zmm5 zmm6 zmm7 "
    "k0 k1 k2 k3 k4 k5 k6 k7";
