#include "imaging_session.h"

#include <QImageReader>

#include <set>

namespace {

// One GUI thread uses these, so they need no lock.
std::set<ImagingToken> runningSessions;
ImagingToken lastToken = 0;

} // namespace

ImagingToken startImaging()
{
    if (!QImageReader::supportedImageFormats().contains("png"))
        return 0;
    const ImagingToken token = ++lastToken;
    runningSessions.insert(token);
    return token;
}

void stopImaging(ImagingToken token)
{
    runningSessions.erase(token);
}

bool imagingRunning(ImagingToken token)
{
    return runningSessions.contains(token);
}
