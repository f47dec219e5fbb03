#pragma once

// Framework/Timers: the countdowns on screen and their texts. Everything here runs on the main
// thread and counts on the server clock (ITimeSync), ticking with frame timers of game time, so a
// pause of the application stops them and tests drive them by stepping frames.
//
//   TimeConvertorService     the texts of a remaining time (cards, voting, bank, daily gift,
//                            streaks), with the eight unit patterns of the current language
//                            cached from the container's start and taken again after every
//                            language change
//   DateTimeSpanExtension    moments and spans kept in the stored settings as tick counts
//   BaseAsyncTimer           the base of the labels that refresh at their own rate until an end
//   TimeoutView, TimeoutPresenter, TimeoutModel, TimeoutParameters
//                            the timeout label: hidden until its warning minutes, then a tick a
//                            second until the end, where its completion action runs once; it
//                            follows the application's pause and the language change and ends
//                            its countdown with its destruction
//   ChallengeNotificationService  one event two seconds before the selected challenge's voting
//   GiftGridParameters       the layout record of the reward grids

#include "Framework/Timers/BaseAsyncTimer.h"
#include "Framework/Timers/ChallengeNotificationService.h"
#include "Framework/Timers/DateTimeSpanExtension.h"
#include "Framework/Timers/GiftGridParameters.h"
#include "Framework/Timers/TimeConvertorService.h"
#include "Framework/Timers/TimeLocalizationConstants.h"
#include "Framework/Timers/TimeoutView.h"
