/*
 * Defines the record's fixed key texts and the setter that changes two fields together.
 */
#include "SonnevaldProjectCheckingInfos.h"

const QString SonnevaldProjectCheckingInfos::APP_KEY_V1 = QStringLiteral("verdanto_v1");
const QString SonnevaldProjectCheckingInfos::APP_KEY_SONNEVALD4 = QStringLiteral("sonnevald4");
const QString SonnevaldProjectCheckingInfos::APP_KEY_SONNEVALDGRID = QStringLiteral("celvar");

SonnevaldProjectCheckingInfos::SonnevaldProjectCheckingInfos(const QString& input)
    : mInput(input)
{
}

// An empty path marks the record valid too; only setIsValid(false) takes the flag back.
void SonnevaldProjectCheckingInfos::setCorrectInput(const QString& path)
{
    mCorrectInput = path;
    mIsValid = true;
}
