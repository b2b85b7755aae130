/*
 * Holds the file names of the Windows libraries that a called function is looked up in. Six common
 * libraries come first, and the rest follow roughly in alphabetical order. The names keep the
 * capitals they are written with. Not every entry ends in .dll: hhctrl.ocx, inetcpl.cpl,
 * password.cpl and winspool.drv are among them, and winspool.drv sits next to winspool.dll as a
 * separate entry.
 */
#pragma once
// The system libraries whose exports a "call NAME" statement may name, searched first to last.
// WinINet.dll and wininet.dll are the same library; the later entry never changes a result.
#include <array>
#include <string_view>

// A function exported by more than one listed library is taken from the earliest one, so moving an
// entry forward can change which library a name resolves to.
inline constexpr std::array<std::string_view, 156> SystemDllList = {
    "kernel32.dll", "user32.dll", "winmm.dll", "ws2_32.dll", "WinINet.dll", "gdi32.dll",
    "GLU32.DLL", "aclui.dll", "acsmib.dll", "activeds.dll", "AcXtrnal.dll", "adimage.dll",
    "adptif.dll", "ADVAPI32.DLL", "advpack.dll", "atl.dll", "authz.dll", "avicap32.dll",
    "avifil32.dll", "browseui.dll", "CABINET.DLL", "clusapi.dll", "comctl32.dll", "comdlg32.dll",
    "comsvcs.dll", "crtdll.dll", "crypt32.dll", "cryptnet.dll", "D3DRM.DLL", "dbghelp.dll",
    "ddraw.dll", "DHCPCSVC.DLL", "digest.dll", "DINPUT.DLL", "dplay.dll", "dplayx.dll",
    "dsound.dll", "dsprop.dll", "dsuiext.dll", "ftsrch.dll", "gpedit.dll", "hhctrl.ocx",
    "hlink.dll", "iasperf.dll", "icm32.dll", "ICMP.DLL", "icmui.dll", "idq.dll",
    "iedkcs32.dll", "iissuba.dll", "IMAGEHLP.DLL", "imm32.dll", "inetcpl.cpl", "IPHLPAPI.DLL",
    "iprop.dll", "KSUSER.DLL", "loadperf.dll", "lz32.dll", "mapi32.dll", "mgmtapi.dll",
    "MOBSYNC.DLL", "mpg4dmod.dll", "mpr.dll", "mprapi.dll", "mqrt.dll", "msacm32.dll",
    "msafd.dll", "mscms.dll", "mscpxl32.dLL", "msgina.dll", "MSHTML.DLL", "MSI.DLL",
    "msimg32.dll", "msorcl32.dll", "MSPATCHA.DLL", "msrating.dll", "mstlsapi.dll", "msvbvm50.dll",
    "msvfw32.dll", "MSWSOCK.DLL", "MTXDM.DLL", "MTXOCI.DLL", "NDDEAPI.DLL", "ndisnpp.dll",
    "netapi32.dll", "npptools.dll", "ntdll.dll", "ntdsapi.dll", "ntdsbcli.dll", "ntmsapi.dll",
    "nwprovau.dll", "odbc32.dll", "ODBCBCP.DLL", "odbccp32.dll", "ODBCTRAC.DLL", "ole32.dll",
    "OLEACC.DLL", "oleaut32.dll", "olecli32.dll", "oledlg.dll", "olesvr32.dll", "opengl32.dll",
    "password.cpl", "pdh.dll", "Powrprof.dll", "psapi.dll", "qosname.dll", "query.dll",
    "rasapi32.dll", "raschap.dll", "rasdlg.dll", "rasman.dll", "rassapi.dll", "rastls.dll",
    "resutils.dll", "RICHED20.DLL", "rpcns4.dll", "rpcrt4.dll", "RSRC32.dll", "rtm.dll",
    "rtutils.dll", "scarddlg.dll", "secur32.dll", "SENSAPI.DLL", "setupapi.dll", "SFC.DLL",
    "shdocvw.dll", "shell32.dll", "shlwapi.dll", "snmpapi.dll", "softpub.dll", "spoolss.dll",
    "SVRAPI.DLL", "tapi32.dll", "TLBINF32.dll", "traffic.dll", "url.dll", "URLMON.DLL",
    "userenv.dll", "USP10.DLL", "uxtheme.dll", "VB5STKIT.DLL", "vba6.dll", "VDMDBG.DLL",
    "version.dll", "winfax.dll", "wininet.dll", "winscard.dll", "winspool.dll", "winspool.drv",
    "wintrust.dll", "wldap32.dll", "WOW32.DLL", "wsnmp32.dll", "wtsapi32.dll", "xolehlp.dll"
};
