#pragma once

class QStringRef;

// Checks shared by the XML readers. Never instantiated.
class XmlUtils {
public:
    XmlUtils() = delete;

    // Whether a document type declaration, as QXmlStreamReader::text() gives it, carries an
    // internal subset. One may declare entities (unbounded expansion, outside files) or default
    // attributes; a bare document type name or an external identifier is harmless.
    static bool hasInternalSubset(const QStringRef& doctype);
};
