#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// What the live page reads of a request's head itself, before the HTTP server parses it: whether
// the head is whole and of a form this server answers (an HTTP/1.0 or 1.1 request line and header
// lines of a name and a colon), and whether the client asked for the connection to end with the
// answer. Qt's parser lets a version it does not know and a header without a colon pass.
struct RequestHead
{
    enum class Form { Incomplete, WellFormed, Malformed };

    Form form = Form::Incomplete;
    // The head's bytes and the body's announced length: the request's whole size.
    qsizetype size = 0;
    bool closeAfterAnswer = false;
};

// The first request's head in the bytes a connection has sent.
RequestHead readRequestHead(QByteArrayView bytes);
