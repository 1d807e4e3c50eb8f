# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Another CalDAV client (python3-caldav) on the same calendar, for the sync tests:
#   thirdparty.py URL USER PASSWORD CALENDAR list          -> one line per event: UID<TAB>SUMMARY
#   thirdparty.py URL USER PASSWORD CALENDAR rename UID TEXT
#   thirdparty.py URL USER PASSWORD CALENDAR add-alert UID TEXT
import sys
import caldav

url, user, password, calendar_url, action = sys.argv[1:6]
client = caldav.DAVClient(url, username=user, password=password)
calendar = caldav.Calendar(client=client, url=calendar_url)

if action == "list":
    for event in calendar.events():
        vevent = event.vobject_instance.vevent
        summary = vevent.summary.value if hasattr(vevent, "summary") else ""
        sys.stdout.buffer.write(("%s\t%s\n" % (vevent.uid.value, summary.replace("\n", "\\n"))).encode("utf-8"))
elif action == "rename":
    uid, text = sys.argv[6:8]
    event = calendar.event_by_uid(uid)
    event.vobject_instance.vevent.summary.value = text
    event.save()
elif action == "add-alert":
    uid, text = sys.argv[6:8]
    calendar.save_event(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//python-caldav test//EN\r\nBEGIN:VEVENT\r\n"
        "UID:%s\r\nDTSTAMP:20261224T100000Z\r\nDTSTART:20260105T070000\r\n"
        "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR\r\nSUMMARY:%s\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
        "DESCRIPTION:%s\r\nTRIGGER:-PT5M\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n" % (uid, text, text))
elif action == "add-unsupported":
    uid, text = sys.argv[6:8]
    calendar.save_event(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//python-caldav test//EN\r\nBEGIN:VEVENT\r\n"
        "UID:%s\r\nDTSTAMP:20261224T100000Z\r\nDTSTART:20260113T180000\r\n"
        "RRULE:FREQ=MONTHLY;BYDAY=2TU\r\nSUMMARY:%s\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
        "DESCRIPTION:%s\r\nTRIGGER:PT0S\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n" % (uid, text, text))
else:
    sys.exit("unknown action " + action)
